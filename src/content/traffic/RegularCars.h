#pragma once

namespace fc::content::traffic {

/// "Bots/RegularCar": saloons, hatchbacks, estates and the like, from the same body designs as the player's cars.
void RegisterRegularCars();

} // namespace fc::content::traffic
