#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Plays the intro animation on its object and then starts the game. The animator must have the trigger "Start" and
/// raise the event "LoadNewScene" at its end.
class IntroPopup : public Component {
public:
    void OnCreate() override;
    void Start() override;
    static void LoadNewScene();
};

} // namespace fc
