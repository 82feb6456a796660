#pragma once

#include "content/traffic/TrafficRig.h"

#include <memory>
#include <string_view>

namespace fc::content {
struct CarDimensions;
namespace cars {
struct Body;
}
} // namespace fc::content

namespace fc::content::traffic {

/// "Bots/RegularCar": saloons, hatchbacks, estates and the like, from the same body designs as the player's cars.
void RegisterRegularCars();

/// The body of one of those styles, as traffic wears it.
std::shared_ptr<const cars::Body> TrafficCarBody(std::string_view style);
/// The rig's measurements of a car body.
Frame FrameOf(const CarDimensions& size);

} // namespace fc::content::traffic
