#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Lets the events of an animation play effects.
class AnimationSound : public Component {
public:
    /// `sound` is a clip inside "Sounds".
    void PlaySound(std::string_view sound);
};

} // namespace fc
