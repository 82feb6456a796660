/*
 * Turns a table of body styles into the car templates under "Bots/RegularCar/". A template's
 * builder takes the style's shared body, writes its shell into a VehicleBuild, rigs wheels and
 * colliders from the body's measurements, adds the lamps and then makes the renderer. The body
 * depends on the style alone and is cached by name, while the horn, the paints and the cities are
 * set on each car's CarBot.
 */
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

namespace fc::content::traffic {
namespace {

/// The cars of the street: a body style of data/cars/bodies.json, dressed in plain lamps and trim of
/// data/cars/ornaments.json, so that each style is one everyday car.
struct Style {
    const char* name;
    std::vector<std::string> trim;
};

// Static because RegisterRegularCars leaves references to these elements in the template builders,
// so the table must stay unchanged once they are registered.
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

std::shared_ptr<const cars::Body> TrafficBody(const Style& style) {
    // The style's name is the only part of the key that varies, so names in the table have to be
    // unique or two styles would share one body.
    return Resources::Cached<cars::Body>(std::string("TrafficBody_") + style.name, [&] {
        cars::BodyDesign design = cars::GetBodyDesign(style.name);
        design.trim = style.trim;
        return std::make_shared<cars::Body>(design, cars::Detail::Traffic);
    });
}

void BuildRegularCar(GameObject& root, const Style& style) {
    const std::shared_ptr<const cars::Body> body = TrafficBody(style);
    VehicleBuild build(root);
    cars::Emit(build.OnBody(), body->shell.Whole(), cars::Dip);

    // The rig and the lamps add bones and geometry to the same mesh, so both have to come before
    // Finish, which builds it.
    CarBot& car = RigVehicle<CarBot>(build, FrameOf(cars::Measure(body->shape.design)));
    car.hornSound = HornClip(420);
    AddCarLamps(build, *body, car);
    car.bodyRenderer = &build.Finish();
    car.switchColor = true;
    car.bodyColors = TrafficPaints();
    car.botAvailabilityInCity = EveryCity();
}

} // namespace

// The style is matched by its text and has to be a name from Styles().
std::shared_ptr<const cars::Body> TrafficCarBody(std::string_view style) {
    return TrafficBody(*std::ranges::find(Styles(), style, &Style::name));
}

// Mass, flat-out speed, engine and layer keep Frame's defaults. The front axle goes first because
// RigParts steers axle 0: a wheelbase of 2.6 m gives axles at 1.3 and -1.3.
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

void RegisterRegularCars() {
    for (const Style& style : Styles())
        RegisterTemplate(std::string("Bots/RegularCar/") + style.name,
                         [&style](GameObject& root) { BuildRegularCar(root, style); });
}

} // namespace fc::content::traffic
