#pragma once

#include "game/catalogue/CarName.h"

namespace fc {
class GameObject;
}

namespace fc::content {

/// Makes a model's cockpit, in car space under `parent`, with a CarInteriorGraphics to work it. All of it is on the
/// interior layer; the bonnet and the doors that are seen from it belong to the exterior.
GameObject& BuildCockpit(CarName car, GameObject& parent);

} // namespace fc::content
