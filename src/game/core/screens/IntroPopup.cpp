/*
 * Sets up ads consent on creation, then plays the intro animation and changes to the main scene
 * when the animator raises "LoadNewScene".
 */
#include "game/core/screens/IntroPopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/core/screens/ScreenNames.h"
#include "game/outreach/AdsConsent.h"

namespace fc {

void IntroPopup::OnCreate() {
    AdsConsent::Instance()->Init();
}

void IntroPopup::Start() {
    auto& animator = Owner().Require<Animator>();
    // Added before the trigger is set, so that no event of the animation is missed.
    animator.onEvent.Add(this, [](const std::string& event) {
        if (event == "LoadNewScene")
            LoadNewScene();
    });
    animator.SetTrigger("Start");
}

void IntroPopup::LoadNewScene() {
    Scenes::Load(EnumName(SceneNames::MainScene));
}

} // namespace fc
