#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Marks a door whose opening animation its builder gave it by hand, rather than one found by name on the model.
/// It carries nothing and nothing asks for it; it only says how the door was made.
class DoorAnimationAssignedManually final : public Component {};

} // namespace fc
