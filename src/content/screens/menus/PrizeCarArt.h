#pragma once

#include "engine/render/texture/Bitmap.h"

namespace fc::content {

/// A low sports coupe from the side on a pool of light: the daily reward's car day. Transparent around it.
Bitmap PaintPrizeCar();

} // namespace fc::content
