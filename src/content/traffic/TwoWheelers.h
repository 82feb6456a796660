#pragma once

namespace fc::content::traffic {

/// "Bots/Motorcycle" (scooters and motorcycles) and "Bots/Bycicle", each with a rider.
void RegisterTwoWheelers();

} // namespace fc::content::traffic
