#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace fc::content::traffic {

/// How a rider is dressed and what he rides.
enum class RiderKit { Helmet, Cyclist };

/// Riders, one of each build: a small jointed figure, seated, whose limbs a VehicleDriverIKController bends onto the
/// handlebar and the pegs or pedals. Each spawn dresses him in one of his build's palettes; a helmet is a second
/// submesh, painted from an atlas.
std::vector<Template> Riders(RiderKit kit);

} // namespace fc::content::traffic
