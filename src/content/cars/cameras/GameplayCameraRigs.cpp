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
    /// In narrower windows the lens keeps the width that it has at this shape; 0 keeps its height instead.
    float narrowestAspect = 0;
};

// The chase lens is long enough to keep the car's shape true; the others are wide, for a sense of speed.
constexpr Lens kChaseLens{55, 0.4f, GameLayers::carInteriorLayer, 0.14f};
// The cockpit lens sees the whole wheel between the buttons along the bottom, and the mirror below the money and
// inside the switches down the right-hand side. The HUD keeps its size from 16:9 to 21:9, so the lens keeps its height
// there, and in narrower windows, where the HUD shrinks with the width, it keeps its width.
constexpr Lens kCockpitLens{66, 0.08f, GameLayers::carExteriorLayer, 0.22f, 16.0f / 9};
constexpr Lens kBonnetLens{62, 0.15f, GameLayers::carInteriorLayer};

void BuildRig(GenericCameraScript& script, const Lens& lens) {
    script.rotateAroundTransform = script.Owner().CreateChild("RotateAround");
    script.zoomTransform = script.rotateAroundTransform->CreateChild("Zoom");
    auto& camera = script.zoomTransform->CreateChild("Camera").AddComponent<Camera>();
    camera.fieldOfView = lens.fieldOfView;
    camera.nearClip = lens.nearClip;
    camera.cullingMask = ~MaskOf(lens.hiddenLayer);
    camera.lensShift = {0, lens.riseOfPicture};
    camera.narrowestAspect = lens.narrowestAspect;
    script.myCamera = camera;
}

/// The chase camera stands this far above the point over the roof that it follows and looks at.
constexpr float kMetresAboveFollowPoint = 1.0f;
/// Where the lowest of the car, its rear tyres or its bumper, shows, from -1 at the bottom of the picture to 1 at its
/// top: above the dials along the bottom of the screen, on every window shape.
constexpr float kLowestOfCarInPicture = -0.47f;

/// From -1 at the bottom of the picture to 1 at its top: where the chase lens, `back` metres behind the point that it
/// follows, shows a point `along` metres ahead of that point and `up` above it.
float PictureHeight(float back, float along, float up) {
    const float view = std::atan2(-kMetresAboveFollowPoint, back);
    const float ray = std::atan2(up - kMetresAboveFollowPoint, along + back);
    return std::tan(ray - view) / std::tan(kChaseLens.fieldOfView * kDegToRad / 2) + kChaseLens.riseOfPicture;
}

/// The orbit's centre is just over the middle of the roof. The camera stands as close as leaves the whole car above
/// the dials, so that a tall car is seen from farther back than a low one, and the road ahead shows over its roof.
CameraProperties FrameCar(const CarDimensions& car) {
    constexpr float kClosestMetresToBody = 1.2f;
    constexpr float kZoomOutMetres = 3;

    const float follow = car.height + kFollowPointAboveRoofMetres;
    const auto lowest = [&](float back) {
        return std::min(PictureHeight(back, -car.wheelbase / 2, -follow),
                        PictureHeight(back, car.tail, car.clearance - follow));
    };
    // Farther back, the car shrinks towards the point looked at, over it, so its lowest point rises.
    float near = -car.tail + 0.5f, far = -car.tail + 40;
    for (int halving = 0; halving < 32; ++halving) {
        const float back = (near + far) / 2;
        (lowest(back) < kLowestOfCarInPicture ? near : far) = back;
    }
    const float back = far;
    const float radius = std::hypot(back, kMetresAboveFollowPoint);
    return {{.basicValue = {.radius = radius, .elevationAngle = std::atan2(kMetresAboveFollowPoint, back) * kRadToDeg},
             .minElevationAngle = -4,
             .maxElevationAngle = 70,
             .minZoom = std::max(car.nose, -car.tail) + kClosestMetresToBody,
             .maxZoom = radius + kZoomOutMetres}};
}

} // namespace

void RegisterGameplayCameras() {
    RegisterTemplate("Cameras/MainCamera", [](GameObject& root) {
        auto& chase = root.AddComponent<ExteriorCamera>();
        BuildRig(chase, kChaseLens);
        // Traffic queued close behind the taxi would otherwise fill the picture from inside.
        chase.vehicleMask = MaskOf(GameLayers::botsLayer, GameLayers::bycicleLayer);
    });
    RegisterTemplate("Cameras/InteriorCamera",
                     [](GameObject& root) { BuildRig(root.AddComponent<InteriorCamera>(), kCockpitLens); });
    RegisterTemplate("Cameras/FixedCamera",
                     [](GameObject& root) { BuildRig(root.AddComponent<FixedCamera>(), kBonnetLens); });
    for (const CarName car : EnumValues<CarName>())
        Resources::Register<CameraProperties>("CameraAssets/" + EnumName(car) + "_Camera",
                                              [car] { return FrameCar(GetCarDimensions(car)); });
}

} // namespace fc::content
