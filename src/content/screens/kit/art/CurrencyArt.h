/*
 * Paints the money and coin pictures that CurrencySprite hands out.
 */
#pragma once

#include "engine/render/texture/Bitmap.h"

namespace fc::content::kit {

Bitmap PaintBanknotes();
Bitmap PaintCoin();

} // namespace fc::content::kit
