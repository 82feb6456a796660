#pragma once

namespace fc::content::traffic {

/// "Bots/BigCar" (buses, delivery lorries, vans) and "Bots/SpecialCar" (ambulance, fire engine, refuse lorry and the
/// police car).
void RegisterWorkVehicles();

} // namespace fc::content::traffic
