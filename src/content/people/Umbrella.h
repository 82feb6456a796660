#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace fc {
class GameObject;
}

namespace fc::content::people {

/// A folded-out umbrella under `parent` (the chest), switched off: a shaft and an eight-panel canopy, and a first child
/// where the left hand grips it. It falls as a body of its own when dropped.
GameObject& BuildUmbrella(GameObject& parent, float height);
/// The canopy's colours, four across and two down.
std::vector<Color> UmbrellaAtlas();

} // namespace fc::content::people
