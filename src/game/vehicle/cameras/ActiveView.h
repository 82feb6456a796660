#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/cameras/GenericCameraScript.h"

#include <functional>

namespace fc {

/// Where the player looks from, asked afresh whenever it is needed, so that effects that hang on the camera follow a
/// change of camera. Either question may give nothing once the cameras are gone.
struct ActiveView {
    std::function<GameObject*()> camera;
    /// The point that the camera follows.
    std::function<std::optional<Vec3>()> target;

    static ActiveView Of(CameraManager& manager) {
        const Ref<CameraManager> cameras = &manager;
        return {[cameras]() -> GameObject* { return cameras ? &cameras->GetActiveCameraTransform() : nullptr; },
                [cameras]() -> std::optional<Vec3> {
                    if (!cameras)
                        return std::nullopt;
                    return cameras->GetActiveCameraScript().GetTargetPosition();
                }};
    }
    /// A camera that looks at its own position.
    static ActiveView Fixed(GameObject& object) {
        const Ref<GameObject> held = &object;
        return {[held]() -> GameObject* { return held; },
                [held]() -> std::optional<Vec3> {
                    if (!held)
                        return std::nullopt;
                    return held->Position();
                }};
    }
};

} // namespace fc
