#include "game/vehicle/cameras/ExteriorCamera.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

/// The share of the angle to the car that the rig makes up per second.
constexpr float kTrailSpeed = 3;
constexpr float kResetAfterSeconds = 3.5f;
constexpr int kLeastResetKmh = 5;
constexpr float kAutoResetLerpSpeed = 1.5f;
constexpr float kDoubleTapLerpSpeed = 10;
// Each frame while a building is in the way.
constexpr float kEscapeZoom = -0.2f;
constexpr Vec2 kEscapeTurnDegrees{0, 1};
/// How far short of a vehicle in the way the lens stops, more than the near clip so that none of it is cut open.
constexpr float kClearOfVehicleMetres = 0.6f;

} // namespace

void ExteriorCamera::InitializeCamera(GameObject* followPoint, GameObject* watchPoint, GameObject* listenerHolder,
                                      const CameraProperties& camProperties, bool cameraAutoRotate) {
    GenericCameraScript::InitializeCamera(followPoint, watchPoint, listenerHolder, camProperties, cameraAutoRotate);
    lookAtPointTransform = watchPoint;
    cameraOrbiter.InitializeValues(camProperties);
    autoRotate = cameraAutoRotate;
    SetTarget(followPoint);
    SetCameraPosition();
    // The camera swings out from the car, not round it from the world's north: a swing across the street meets the
    // buildings, and what it zooms in to escape them it never gives back.
    if (target)
        Owner().SetRotation(target->Rotation());
}

void ExteriorCamera::Follow(int velocity, bool drive) {
    GenericCameraScript::Follow(velocity, drive);
    if (!target)
        return;

    Owner().SetPose(target->Position(), Lerp(Owner().Rotation(), target->Rotation(), kTrailSpeed * Time::DeltaTime()));
    if (IsBehindBuilding())
        LeaveBuilding();
    else if (autoRotate)
        AutoRotate(velocity, drive);
    KeepOutOfVehicles();
}

bool ExteriorCamera::IsBehindBuilding() const {
    return Physics::Linecast(target->Position(), rotateAroundTransform->Position(),
                             MaskOf(GameLayers::buildingCollidersLayer))
        .has_value();
}

void ExteriorCamera::LeaveBuilding() {
    ZoomCamera(kEscapeZoom);
    if (cameraOrbiter.IsFullyZoomedIn())
        RotateCamera(kEscapeTurnDegrees);
}

void ExteriorCamera::KeepOutOfVehicles() {
    GameObject& lens = myCamera->Owner();
    lens.SetLocalPosition({});
    if (vehicleMask == 0)
        return;
    const Vec3 from = target->Position();
    const Vec3 to = lens.Position();
    if (const auto vehicle = Physics::Linecast(from, to, vehicleMask))
        lens.SetPosition(from + Normalized(to - from) * std::max(vehicle->distance - kClearOfVehicleMetres, 0.0f));
}

void ExteriorCamera::AutoRotate(int velocity, bool drive) {
    const bool changedDirection = drive != driveFront;
    if (!changedDirection && (velocity < kLeastResetKmh || !cameraOrbiter.CameraWasMoved(drive))) {
        elapsedResetCameraTime = 0;
        return;
    }
    elapsedResetCameraTime += Time::DeltaTime();
    if (changedDirection || elapsedResetCameraTime >= kResetAfterSeconds) {
        elapsedResetCameraTime = 0;
        driveFront = drive;
        cameraOrbiter.ResetCamera(drive, kAutoResetLerpSpeed);
    }
}

void ExteriorCamera::ResetCameraPosition(bool doubleTap, bool drive) {
    if (doubleTap)
        cameraOrbiter.ResetCamera(drive, kDoubleTapLerpSpeed);
}

void ExteriorCamera::RotateCamera(Vec2 input) {
    rotateAroundTransform->SetLocalPosition(cameraOrbiter.SphericalToCartesian(CameraOrbiter::ApplyDeadZone(input)));
    if (lookAtPointTransform)
        zoomTransform->LookAt(lookAtPointTransform->Position());
}

void ExteriorCamera::SetCameraPosition() {
    if (target)
        Owner().SetPosition(target->Position());
}

} // namespace fc
