#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

namespace fc {

/// A place in the city with a sound of its own, on the object's looping audio source: silent at night.
class AmbientSoundSource final : public Component {
public:
    void PlaySound(TimeOfDay dayTime);
};

} // namespace fc
