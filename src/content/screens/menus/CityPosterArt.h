#pragma once

#include "engine/render/texture/Bitmap.h"
#include "game/core/GameEnums.h"

namespace fc::content {

/// A city's skyline in its own colours at an hour, for the city cards until pictures rendered from the streets
/// replace them. The width is twice the height; nothing that matters is lost when it is cropped to 3:2.
Bitmap PaintCityPoster(GameCities city, TimeOfDay time, int height);

} // namespace fc::content
