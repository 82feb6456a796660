#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace fc::content::traffic {

/// How a rider is dressed and what he rides.
enum class RiderKit { Helmet, Cyclist };

/// Riders in a few builds and outfits: a small jointed figure, seated, one draw call, whose limbs a
/// VehicleDriverIKController bends onto the handlebar and the pegs or pedals.
std::vector<Template> Riders(RiderKit kit);

} // namespace fc::content::traffic
