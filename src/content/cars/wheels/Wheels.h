#pragma once

#include "content/cars/CarDimensions.h"
#include "game/catalogue/WheelName.h"

namespace fc {
class GameObject;
}

namespace fc::content::cars {

/// Wheels are modelled in one size, round the x axis, for the left side. This scales one to fit a car.
Vec3 WheelScale(const CarDimensions& size);

/// Rim, tyre and brake disc.
void BuildWheel(WheelName name, GameObject& root);
/// It grips the disc behind the axle.
void BuildCaliper(GameObject& root);

} // namespace fc::content::cars
