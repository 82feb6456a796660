#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// What a signal shows. Pedestrians never get Yellow.
FC_ENUM(IntersectionColors, Red, Green, Yellow);

} // namespace fc
