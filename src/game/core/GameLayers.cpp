/*
 * Decides which physics layers touch each other and hands the result to the engine. One table
 * carries each layer's number, name and wished-for partners; `CollisionMask` makes the pairs
 * symmetric and `ApplyCollisionMatrix` sends one mask per layer number.
 */
#include "game/core/GameLayers.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace fc::GameLayers {
namespace {

constexpr LayerMask kScenery =
    MaskOf(defaultLayer, roadLayer, buildingCollidersLayer, propsStaticLayer, propsStaticBaked, foliageLayer);
constexpr LayerMask kRoadUsers = MaskOf(carExteriorLayer, botsLayer, bycicleLayer, peopleLayer);
constexpr LayerMask kSolids = kScenery | kRoadUsers | MaskOf(propsDynamicLayer);

struct Layer {
    int number;
    std::string_view name;
    LayerMask meets = 0; // A pair meets when either of its rows names the other.
};

// Since either row is enough, a pair is kept apart only if neither names the other. Wheels miss
// the car's body because their row takes it out and `kSolids`, the car's row, has no `wheelLayer`.
constexpr Layer kLayers[] = {
    {defaultLayer, "Default", kScenery},
    {waterLayer, "Water", MaskOf(carExteriorLayer)},
    {wheelLayer, "Wheel", kSolids & ~MaskOf(carExteriorLayer)},
    {carExteriorLayer, "CarExterior", kSolids},
    {carInteriorLayer, "CarInterior"},
    {carDoorTrigger, "DoorTrigger", MaskOf(peopleLayer)},
    {carTrigger, "CarTrigger", MaskOf(carExteriorLayer)},
    {roadLayer, "Road"},
    {buildingsLayer, "Buildings"},
    {pointLightsLayer, "PointLights"},
    {propsDynamicLayer, "PropsDynamic", kSolids},
    {propsStaticLayer, "PropsStatic"},
    {peopleLayer, "People", kSolids},
    {foliageLayer, "Foliage"},
    {botsLayer, "Bots", kSolids},
    {botTrigger, "BotTrigger", kRoadUsers},
    {buildingCollidersLayer, "BuildingColliders"},
    {bycicleLayer, "Bycicle", kSolids},
    {bycicleDetectorLayer, "BycicleDetector", MaskOf(bycicleLayer)},
    {trafficLights, "TrafficLightsTrigger", MaskOf(carExteriorLayer)},
    {propsStaticBaked, "PropsStaticBaked"},
    {advertismentLayer, "Advertisment"},
};

} // namespace

std::optional<int> NameToLayer(std::string_view name) {
    const auto row = std::ranges::find(kLayers, name, &Layer::name);
    return row != std::end(kLayers) ? std::optional(row->number) : std::nullopt;
}

// Road's own row is empty, yet seven other rows name it, Default and Wheel among them, so
// `CollisionMask(roadLayer)` holds those seven.
LayerMask CollisionMask(int layer) {
    LayerMask mask = 0;
    for (const Layer& row : kLayers) {
        if (row.number == layer)
            mask |= row.meets;
        if (InMask(row.meets, layer))
            mask |= MaskOf(row.number);
    }
    return mask;
}

void ApplyCollisionMatrix() {
    // Numbers without a row, such as 1, get an empty mask and so collide with nothing.
    for (int layer = 0; layer < kLayerCount; ++layer)
        Physics::SetCollidingLayers(layer, CollisionMask(layer));
}

} // namespace fc::GameLayers
