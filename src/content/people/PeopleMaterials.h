#pragma once

#include "content/people/PeopleLooks.h"
#include "engine/core/Math.h"

namespace fc::content::people {

/// Where a palette cell lies in the body materials' texture.
Vec2 CellUv(PaletteCell cell);

/// "PeopleMaterials/<category>/<category>_<n>", and "Hair_<n>" beside them for the women: one palette texture each,
/// which the figures' texture coordinates pick their colours from.
void RegisterPeopleMaterials();

} // namespace fc::content::people
