/*
 * Widens the lens with speed and turns it by small glances, both measured from a resting state.
 * InitializeCamera must run before Follow, which works from the field of view noted there.
 */
#include "game/vehicle/cameras/InteriorCamera.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

constexpr float kWideningDegreesPerKmh = 0.1f;
constexpr float kMostWideningDegrees = 10;
constexpr float kWideningSpeed = 3;
constexpr float kMostGlanceDegrees = 8;
constexpr float kMostGlanceDegreesPerFrame = 1;

} // namespace

void InteriorCamera::InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                                      const CameraProperties& camProperties, bool cameraAutoRotate) {
    GenericCameraScript::InitializeCamera(followPoint, watchPoint, listenerHolder, camProperties, cameraAutoRotate);
    restingFieldOfView = myCamera->fieldOfView;
}

void InteriorCamera::Follow(int velocity, bool) {
    const float wanted = restingFieldOfView + static_cast<float>(velocity) * kWideningDegreesPerKmh;
    // The cap comes after the easing: at 150 km/h the lens heads for 15 degrees over its resting
    // value but stops at 10.
    myCamera->fieldOfView = std::min(Lerp(myCamera->fieldOfView, wanted, kWideningSpeed * Time::DeltaTime()),
                                     restingFieldOfView + kMostWideningDegrees);
}

void InteriorCamera::RotateCamera(Vec2 input) {
    // Two limits apply: an input of {3, -0.5} becomes a step of {1, 0.5}, and the sum stays within
    // 8 degrees, so a full glance from the centre takes at least eight calls.
    const Vec2 step = glm::clamp(Vec2{input.x, -input.y}, -kMostGlanceDegreesPerFrame, kMostGlanceDegreesPerFrame);
    glance = glm::clamp(glance + step, -kMostGlanceDegrees, kMostGlanceDegrees);
    rotateAroundTransform->SetLocalEulerAngles({glance.x, glance.y, 0});
}

} // namespace fc
