#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The views of the showroom car: the whole car, and the close-ups that customisation asks for.
FC_ENUM(CameraPosition, Default, Rims, LicensePlate, PaintBody, Callipers);

} // namespace fc
