#include "content/cars/cameras/GameplayCameraRigs.h"

#include "content/cars/CarDimensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/cameras/ExteriorCamera.h"
#include "game/vehicle/cameras/FixedCamera.h"
#include "game/vehicle/cameras/InteriorCamera.h"

namespace fc::content {
namespace {

struct Lens {
    float fieldOfView;
    float nearClip;
    /// The layer that this view leaves out.
    int hiddenLayer;
    /// Moves the picture up without tilting the view, in halves of its height.
    float riseOfPicture = 0;
};

// The chase lens is long enough to keep the car's shape true; the others are wide, for a sense of speed.
constexpr Lens kChaseLens{55, 0.4f, GameLayers::carInteriorLayer, 0.14f};
constexpr Lens kCockpitLens{58, 0.08f, GameLayers::carExteriorLayer};
constexpr Lens kBonnetLens{62, 0.15f, GameLayers::carInteriorLayer};

void BuildRig(GenericCameraScript& script, const Lens& lens) {
    script.rotateAroundTransform = script.Owner().CreateChild("RotateAround");
    script.zoomTransform = script.rotateAroundTransform->CreateChild("Zoom");
    auto& camera = script.zoomTransform->CreateChild("Camera").AddComponent<Camera>();
    camera.fieldOfView = lens.fieldOfView;
    camera.nearClip = lens.nearClip;
    camera.cullingMask = ~MaskOf(lens.hiddenLayer);
    camera.lensShift = {0, lens.riseOfPicture};
    script.myCamera = camera;
}

/// The orbit's centre is the middle of the roof. The distance is measured from the tail, so that every model, however
/// long, fills the same part of the picture and leaves the road ahead in view above its roof.
CameraProperties FrameCar(const CarDimensions& car) {
    constexpr float kMetresBehindTail = 2.6f;
    constexpr float kMetresBackPerMetreOfHeight = 1.6f;
    constexpr float kMetresAboveRoof = 1.0f;
    constexpr float kClosestMetresToBody = 1.2f;
    constexpr float kZoomOutMetres = 3;

    const float back = -car.tail + kMetresBehindTail + kMetresBackPerMetreOfHeight * car.height;
    const float radius = std::hypot(back, kMetresAboveRoof);
    return {{.basicValue = {.radius = radius, .elevationAngle = std::atan2(kMetresAboveRoof, back) * kRadToDeg},
             .minElevationAngle = -4,
             .maxElevationAngle = 70,
             .minZoom = std::max(car.nose, -car.tail) + kClosestMetresToBody,
             .maxZoom = radius + kZoomOutMetres}};
}

} // namespace

void RegisterGameplayCameras() {
    RegisterTemplate("Cameras/MainCamera",
                     [](GameObject& root) { BuildRig(root.AddComponent<ExteriorCamera>(), kChaseLens); });
    RegisterTemplate("Cameras/InteriorCamera",
                     [](GameObject& root) { BuildRig(root.AddComponent<InteriorCamera>(), kCockpitLens); });
    RegisterTemplate("Cameras/FixedCamera",
                     [](GameObject& root) { BuildRig(root.AddComponent<FixedCamera>(), kBonnetLens); });
    for (const CarName car : EnumValues<CarName>())
        Resources::Register<CameraProperties>("CameraAssets/" + EnumName(car) + "_Camera",
                                              [car] { return FrameCar(GetCarDimensions(car)); });
}

} // namespace fc::content
