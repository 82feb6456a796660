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
/// While a building stands between the car and the orbit: the zoom input given each frame (a metre closer), and, once
/// the orbit is at its least radius, the turn round the car each frame until it finds a clear side.
constexpr float kBuildingZoomInput = -0.2f;
constexpr Vec2 kBuildingEscapeTurn{0, 1};
/// How far short of a wall or a vehicle the lens stops: more than the near clip reaches to the corners of the picture,
/// so that nothing is cut open.
constexpr float kClearMetres = 0.6f;
/// A probe looks for walls where the line to the orbit will be this far ahead, as the orbit sweeps sideways, such as
/// round a corner as the car turns; up to that many metres aside.
constexpr float kLookAheadSeconds = 0.3f;
constexpr float kMostLookAheadMetres = 3;
/// The shares of the remaining way that the lens covers per second coming in, and going back out once the way is clear:
/// in quickly, so that the view is clear soon, and out gently.
constexpr float kPullInRate = 10;
constexpr float kPullOutRate = 2.5f;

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
    if (OrbitBehindBuilding()) {
        cameraOrbiter.ZoomCamera(kBuildingZoomInput);
        if (cameraOrbiter.Target().radius <= cameraOrbiter.MinZoom())
            RotateCamera(kBuildingEscapeTurn);
    } else if (autoRotate) {
        AutoRotate(velocity, drive);
    }
    PullInFrontOfObstacles();
}

bool ExteriorCamera::OrbitBehindBuilding() const {
    return Physics::Linecast(target->Position(), rotateAroundTransform->Position(),
                             MaskOf(GameLayers::buildingCollidersLayer))
        .has_value();
}

std::optional<float> ExteriorCamera::ClearReach(Vec3 end, Vec3 back, LayerMask mask) const {
    const Vec3 from = target->Position();
    if (const auto hit = Physics::Linecast(from, end + back * kClearMetres, mask))
        return std::max(Dot(hit->point - from, back) - kClearMetres, 0.0f);
    return std::nullopt;
}

void ExteriorCamera::PullInFrontOfObstacles() {
    GameObject& lens = myCamera->Owner();
    lens.SetLocalPosition({});
    const Vec3 from = target->Position();
    const Vec3 orbit = lens.Position();
    const float full = Length(orbit - from);
    if (full < kClearMetres) {
        pulledIn = 0;
        lastOrbit.reset();
        return;
    }
    const Vec3 back = (orbit - from) / full;
    const LayerMask walls = MaskOf(GameLayers::buildingCollidersLayer);

    // The wall on the line holds the lens at once. One that the line sweeps towards, and vehicles, which move on,
    // draw it in gradually.
    const std::optional<float> wall = ClearReach(orbit, back, walls);
    float wanted = wall.value_or(full);
    const float seconds = Time::DeltaTime();
    if (lastOrbit && seconds > 0) {
        const Vec3 sweep = (orbit - *lastOrbit) / seconds;
        const Vec3 aside = (sweep - back * Dot(sweep, back)) * kLookAheadSeconds;
        const float metres = Length(aside);
        if (metres > 0.05f)
            if (const auto ahead =
                    ClearReach(orbit + aside * (std::min(metres, kMostLookAheadMetres) / metres), back, walls))
                wanted = std::min(wanted, *ahead);
    }
    lastOrbit = orbit;
    if (vehicleMask != 0)
        if (const auto vehicle = ClearReach(orbit, back, vehicleMask))
            wanted = std::min(wanted, *vehicle);

    const float wantedPull = full - std::min(wanted, full);
    const float rate = wantedPull > pulledIn ? kPullInRate : kPullOutRate;
    pulledIn = Lerp(pulledIn, wantedPull, 1 - std::exp(-rate * seconds));
    if (wall)
        pulledIn = std::max(pulledIn, full - *wall);
    pulledIn = Clamp(pulledIn, 0.0f, full);
    lens.SetPosition(from + back * (full - pulledIn));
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
