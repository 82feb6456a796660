#include "content/traffic/RegularCars.h"

#include "content/cars/CarDimensions.h"
#include "content/cars/CarMaterials.h"
#include "content/cars/body/Body.h"
#include "content/cars/design/BodyDesign.h"
#include "content/cars/exterior/Lamps.h"
#include "content/traffic/CarLamps.h"
#include "content/traffic/TrafficRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/traffic/CarBot.h"

namespace fc::content::traffic {
namespace {

/// The body styles of the street, each a row of data/cars/bodies.json.
constexpr const char* kStyles[] = {"saloon",    "hatchback", "estate",   "city",  "boxy",
                                   "crossover", "suv",       "fastback", "pickUp"};
constexpr GameCities kEverywhere[] = {GameCities::Miami, GameCities::Rome, GameCities::NewYork, GameCities::LosAngeles};

std::shared_ptr<const cars::Body> TrafficBody(const std::string& style) {
    return Resources::Cached<cars::Body>("TrafficBody_" + style, [&] {
        return std::make_shared<cars::Body>(cars::GetBodyDesign(style), cars::Detail::Traffic);
    });
}

void BuildRegularCar(GameObject& root, const std::string& style) {
    const std::shared_ptr<const cars::Body> body = TrafficBody(style);
    const CarDimensions size = cars::Measure(body->shape.design);
    VehicleBuild build(root);
    cars::Emit(build.OnBody(), body->shell.Whole(), cars::Dip);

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
    CarBot& car = RigVehicle<CarBot>(build, frame);
    AddCarLamps(build, *body, car);
    car.bodyRenderer = &build.Finish();
    car.switchColor = true;
    car.bodyColors = TrafficPaints();
    car.botAvailabilityInCity.assign(std::begin(kEverywhere), std::end(kEverywhere));
}

} // namespace

void RegisterRegularCars() {
    for (const char* style : kStyles)
        RegisterTemplate(std::string("Bots/RegularCar/") + style,
                         [name = std::string(style)](GameObject& root) { BuildRegularCar(root, name); });
}

} // namespace fc::content::traffic
