#include "content/garage/GarageCameras.h"

#include "content/cars/CarDimensions.h"
#include "engine/core/Enum.h"
#include "engine/scene/Resources.h"
#include "game/vehicle/cameras/CameraProperties.h"

#include <algorithm>

namespace fc::content {
namespace {

// Angles round the car: 0 is its right, 90 its nose, -90 its tail.
constexpr float kFrontThreeQuarterDegrees = 38;
constexpr float kIdleElevationDegrees = 15;
/// The 35 degree lens of the showroom sees a car whole, on its turntable, at this many lengths from its middle.
constexpr float kLengthsAway = 1.4f;
constexpr float kExtraMetres = 2.6f;

CameraGarageProperties FrameCar(const CarDimensions& car) {
    const float radius = car.length * kLengthsAway + kExtraMetres;
    const float middle = (car.nose + car.tail) / 2;
    CameraGarageProperties views;
    views.cameraIdle = {.basicValue = {radius, kFrontThreeQuarterDegrees, kIdleElevationDegrees},
                        .minElevationAngle = 2,
                        .maxElevationAngle = 48,
                        .minZoom = std::max(car.length * 0.75f, 3.f),
                        .maxZoom = radius * 1.3f};
    // Below the car's middle, so that the car stands above the figures and buttons in the lower part of the screen.
    views.lookAtPointPosition = {0, car.height * 0.18f, middle};
    views.lookAtPointCenterOffset = car.width * 0.18f;
    views.lookAtPointCenterOffsetPaint = car.width * 0.32f;
    // The first wheel holder is the front left one, the plate is at the tail.
    const float wheelView = car.wheelRadius * 6 + 0.6f;
    views.cameraRims = {wheelView, 165, 6};
    views.cameraCallipers = {wheelView * 0.75f, 172, 3};
    views.cameraLicensePlate = {car.width * 1.3f + 0.8f, -90, 8};
    return views;
}

} // namespace

void RegisterGarageCameras() {
    for (const CarName car : EnumValues<CarName>())
        Resources::Register<CameraGarageProperties>("GarageCameraAsset/" + EnumName(car) + "_CameraGarage",
                                                    [car] { return FrameCar(GetCarDimensions(car)); });
}

} // namespace fc::content
