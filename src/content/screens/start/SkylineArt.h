#pragma once

#include "engine/render/texture/Bitmap.h"

namespace fc::content {

/// A cab crossing a bay at dusk, with the city behind it. Nothing that matters is lost when it is cropped to 4:3 or
/// 21:9.
Bitmap PaintSkyline();

} // namespace fc::content
