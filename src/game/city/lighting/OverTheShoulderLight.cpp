/*
 * Copies only the main camera's heading, so looking up or down leaves the light's pitch alone.
 */
#include "game/city/lighting/OverTheShoulderLight.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace fc {

void OverTheShoulderLight::LateUpdate() {
    if (const Camera* camera = Camera::Main())
        Owner().SetRotation(Euler(pitch, camera->Owner().EulerAngles().y + yaw, 0));
}

} // namespace fc
