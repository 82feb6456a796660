/*
 * Turns the back key and finished taps into events each frame, while buttons raise theirs through
 * the same hub; nothing is polled while time is suspended.
 */
#include "game/core/input/UserInputManager.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {

void UserInputManager::Update() {
    if (Time::IsSuspended())
        return;
    if (Input::BackWentDown())
        TriggerBackButtonPressedEvent();
    CastTapsIntoWorld();
}

void UserInputManager::CastTapsIntoWorld() {
    constexpr float kReachMetres = 10'000;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended || !activeCamera)
            continue;
        // Share of the screen from 0 to 1: a touch at (960, 270) on 1920 by 1080 becomes (0.5,
        // 0.25).
        const Vec2 viewport = touch.position / Screen::Size();
        const float aspect = Screen::Size().x / Screen::Size().y;
        const Vec3 from = activeCamera->ViewportToWorld({viewport, 0}, aspect);
        const Vec3 to = activeCamera->ViewportToWorld({viewport, kReachMetres}, aspect);
        // With only this layer in the mask, other layers in front do not stop the ray.
        if (const auto hit = Physics::Linecast(from, to, MaskOf(GameLayers::advertismentLayer)))
            TriggerButtonClick3DEvent(hit->collider->Owner(), 0);
    }
}

} // namespace fc
