#pragma once

namespace fc::content::traffic {

/// The police car of "Bots/SpecialCar": a white saloon with a light bar and a siren.
void RegisterPoliceCar();

} // namespace fc::content::traffic
