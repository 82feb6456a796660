#include "content/traffic/RegularCars.h"

#include "content/cars/CarDimensions.h"
#include "content/cars/CarMaterials.h"
#include "content/cars/body/Body.h"
#include "content/cars/design/BodyDesign.h"
#include "content/cars/exterior/Lamps.h"
#include "content/traffic/CarLamps.h"
#include "content/traffic/TrafficRig.h"
#include "content/traffic/TrafficSounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/traffic/CarBot.h"
#include "game/traffic/PoliceBot.h"

namespace fc::content::traffic {
namespace {

/// The cars of the street: a body style of data/cars/bodies.json, dressed in plain lamps and trim of
/// data/cars/ornaments.json, so that each style is one everyday car.
struct Style {
    const char* name;
    std::vector<std::string> trim;
};

const std::vector<Style>& Styles() {
    static const std::vector<Style> styles{
        {"saloon", {"head.square", "grille.strip", "chin.plain", "tail.block", "rear.plain", "side.strip"}},
        {"hatchback", {"head.round", "grille.slim", "chin.plain", "tail.tower", "rear.plain", "side.sill"}},
        {"estate", {"head.split", "grille.wide", "chin.plain", "tail.wrap", "rear.plain", "side.strip"}},
        {"city", {"head.round", "grille.oval", "chin.rubber", "tail.round", "rear.rubber"}},
        {"boxy", {"head.square", "grille.bars", "chin.rubber", "tail.block", "rear.rubber", "side.strip"}},
        {"crossover", {"head.blade", "grille.hex", "chin.skid", "tail.tower", "rear.skid", "side.clad"}},
        {"suv", {"head.block", "grille.bars", "chin.skid", "tail.tower", "rear.skid", "side.clad"}},
        {"fastback", {"head.dart", "grille.mouth", "chin.sport", "tail.bar", "rear.sport", "side.sill"}},
        {"pickUp", {"head.square", "grille.bars", "chin.chrome", "tail.block", "rear.chrome", "side.strip", "bed"}},
    };
    return styles;
}

constexpr GameCities kEverywhere[] = {GameCities::Miami, GameCities::Rome, GameCities::NewYork, GameCities::LosAngeles};

std::shared_ptr<const cars::Body> TrafficBody(const Style& style) {
    return Resources::Cached<cars::Body>(std::string("TrafficBody_") + style.name, [&] {
        cars::BodyDesign design = cars::GetBodyDesign(style.name);
        design.trim = style.trim;
        return std::make_shared<cars::Body>(design, cars::Detail::Traffic);
    });
}

Frame FrameOf(const CarDimensions& size) {
    Frame frame;
    frame.width = size.width;
    frame.height = size.height;
    frame.nose = size.nose;
    frame.tail = size.tail;
    frame.clearance = size.clearance;
    frame.wheelRadius = size.wheelRadius;
    frame.wheelWidth = size.wheelWidth;
    frame.track = size.track;
    frame.axles = {size.wheelbase / 2, -size.wheelbase / 2};
    return frame;
}

/// A white saloon with a light bar of red and blue, and a siren.
void BuildPoliceCar(GameObject& root) {
    const std::shared_ptr<const cars::Body> body = TrafficBody(Styles().front());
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
    car.botAvailabilityInCity.assign(std::begin(kEverywhere), std::end(kEverywhere));
}

void BuildRegularCar(GameObject& root, const Style& style) {
    const std::shared_ptr<const cars::Body> body = TrafficBody(style);
    const CarDimensions size = cars::Measure(body->shape.design);
    VehicleBuild build(root);
    cars::Emit(build.OnBody(), body->shell.Whole(), cars::Dip);

    CarBot& car = RigVehicle<CarBot>(build, FrameOf(size));
    car.hornSound = HornClip(420);
    AddCarLamps(build, *body, car);
    car.bodyRenderer = &build.Finish();
    car.switchColor = true;
    car.bodyColors = TrafficPaints();
    car.botAvailabilityInCity.assign(std::begin(kEverywhere), std::end(kEverywhere));
}

} // namespace

void RegisterRegularCars() {
    for (const Style& style : Styles())
        RegisterTemplate(std::string("Bots/RegularCar/") + style.name,
                         [&style](GameObject& root) { BuildRegularCar(root, style); });
    RegisterTemplate("Bots/SpecialCar/PoliceCar", BuildPoliceCar);
}

} // namespace fc::content::traffic
