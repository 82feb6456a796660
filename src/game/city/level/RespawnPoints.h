#pragma once

#include "engine/core/Math.h"

namespace fc {

class GameObject;

/// The tile's respawn point that is nearest to the car and has no traffic near it. The tile's first point counts as
/// free whatever stands there. Null when the tile has none.
const GameObject* FindRespawnPoint(const GameObject& tile, Vec3 carPosition);

} // namespace fc
