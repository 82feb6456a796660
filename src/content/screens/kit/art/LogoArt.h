#pragma once

#include "engine/render/texture/Bitmap.h"

namespace fc::content::kit {

inline constexpr Vec2 kLogoPixels{1400, 600};

/// A cab on a chequered shield, and the name in racing letters of our own.
Bitmap PaintLogo();

} // namespace fc::content::kit
