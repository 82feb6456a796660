/*
 * The first three values index Blinker's flags; None lies outside them.
 */
#pragma once

#include "engine/core/Enum.h"

namespace fc {

FC_ENUM(BlinkingType, LeftBlinker, RightBlinker, Both, None = 100);

} // namespace fc
