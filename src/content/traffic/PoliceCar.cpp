#include "content/traffic/PoliceCar.h"

#include "content/cars/CarDimensions.h"
#include "content/cars/CarMaterials.h"
#include "content/cars/body/Body.h"
#include "content/traffic/CarLamps.h"
#include "content/traffic/RegularCars.h"
#include "content/traffic/TrafficRig.h"
#include "content/traffic/TrafficSounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "game/traffic/PoliceBot.h"

namespace fc::content::traffic {
namespace {

/// A white saloon with a light bar of red and blue, and a siren.
void BuildPoliceCar(GameObject& root) {
    const std::shared_ptr<const cars::Body> body = TrafficCarBody("saloon");
    const CarDimensions size = cars::Measure(body->shape.design);
    VehicleBuild build(root);
    cars::Emit(build.OnBody(), body->shell.Whole(), cars::Dip);
    PoliceBot& car = RigVehicle<PoliceBot>(build, FrameOf(size));
    AddCarLamps(build, *body, car);

    const float roof = size.height + 0.02f, middle = (size.cabinFront + size.cabinRear) / 2;
    build.OnBody().SetPaint(0).SetColor(Color::Hex(0x1B1C1F)).SetGloss(0.3f);
    build.mesh.Box({0, roof + 0.04f, middle}, {1.1f, 0.08f, 0.26f});
    car.sirenObject = build.AddLamp(root.CreateChild("Siren"), "Beacons",
                                    {{{-0.3f, roof + 0.12f, middle + 0.13f}, {0.45f, 0.1f}, kForward},
                                     {{-0.3f, roof + 0.12f, middle - 0.13f}, {0.45f, 0.1f}, -kForward}},
                                    Color::Hex(0xFF2A2A), 0.8f, 1.2f);
    build
        .AddLamp(*car.sirenObject, "Blue",
                 {{{0.3f, roof + 0.12f, middle + 0.13f}, {0.45f, 0.1f}, kForward},
                  {{0.3f, roof + 0.12f, middle - 0.13f}, {0.45f, 0.1f}, -kForward}},
                 Color::Hex(0x2A5BFF), 0.8f, 1.2f)
        .SetActive(true);
    car.sirenClip = SirenClip();
    car.bodyRenderer = &build.Finish();
    car.bodyRenderer->tint = Color::Hex(0xF2F3F5);
    car.botAvailabilityInCity = EveryCity();
}

} // namespace

void RegisterPoliceCar() {
    RegisterTemplate("Bots/SpecialCar/PoliceCar", BuildPoliceCar);
}

} // namespace fc::content::traffic
