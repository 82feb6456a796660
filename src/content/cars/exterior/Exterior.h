#pragma once

#include "game/catalogue/CarName.h"

namespace fc {
class GameObject;
}

namespace fc::content::cars {

/// Fills `root` with a model's body, lamps, doors and fittings, and a CarExteriorGraphics to work them. It has no
/// wheels. What the cockpit replaces is on the car's own layer; the shell, which shows from the seat too, is not.
void BuildExterior(CarName car, GameObject& root);

} // namespace fc::content::cars
