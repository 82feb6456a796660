#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Which axles the engine drives.
FC_ENUM(Transmissions, RWD, FWD, AWD, XWD);

} // namespace fc
