/*
 * Eases the lens each frame towards one of two goals: its resting place at its parent's origin,
 * or, with a building in the way, a height taken from where the line meets that building.
 * InitializeCamera makes the follow point the target.
 */
#include "game/vehicle/cameras/TopViewCamera.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

constexpr float kLerpSpeed = 1.5f;
constexpr float kCarSearchMetres = 2;
constexpr float kHeightOverCarMetres = 2;

} // namespace

void TopViewCamera::InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                                     const CameraProperties& camProperties, bool cameraAutoRotate) {
    GenericCameraScript::InitializeCamera(followPoint, watchPoint, listenerHolder, camProperties, cameraAutoRotate);
    SetTarget(followPoint);
}

void TopViewCamera::Follow(int velocity, bool drive) {
    GenericCameraScript::Follow(velocity, drive);
    if (!target)
        return;

    GameObject& lens = myCamera->Owner();
    const float share = kLerpSpeed * Time::DeltaTime();
    // Tested to the parent, not to the lens, so the lens's own shift cannot change the answer and
    // make it swing between the two goals.
    const auto building =
        Physics::Linecast(target->Position(), lens.Parent()->Position(), MaskOf(GameLayers::buildingCollidersLayer));
    if (!building) {
        lens.SetLocalPosition(Lerp(lens.LocalPosition(), Vec3{}, share));
        return;
    }
    // Looks on from the building towards the car. If the car is hit within 2 m at a height of 1.5
    // m, the lens heads for 3.5 m; otherwise it heads for the height of the building hit.
    const auto car = Physics::Raycast(building->point, Normalized(target->Position() - building->point),
                                      kCarSearchMetres, MaskOf(GameLayers::carExteriorLayer));
    Vec3 position = lens.Position();
    position.y = Lerp(position.y, car ? car->point.y + kHeightOverCarMetres : building->point.y, share);
    lens.SetPosition(position);
}

} // namespace fc
