#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// The ears: placed sounds are heard from this object's pose. The listener that was enabled last counts; with none,
/// the ears are at the origin.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fc
