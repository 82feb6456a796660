#pragma once

#include "engine/scene/Component.h"

namespace fc {

class GenericMan;

/// Watches a client on his way to the car: should he die before he sits, the ride hears of it. It lasts 20 s.
class CheckForDeath : public Component {
public:
    static constexpr float timeToDestroy = 20;

    void Start() override;
    void Update() override;

    Ref<GenericMan> man;
    float elapsedTime = 0;
};

} // namespace fc
