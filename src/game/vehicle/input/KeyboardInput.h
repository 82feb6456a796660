#pragma once

#include "game/vehicle/input/GenericInput.h"

namespace fc {

/// The steering stays where the turn buttons leave it.
class KeyboardInput final : public GenericInput {};

} // namespace fc
