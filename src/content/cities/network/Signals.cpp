/*
 * Gives each signalled junction an intersection with one approach for each arm, and each approach
 * two trigger gates across its arriving half, one by the stop line and one farther out. The
 * junction tiles must exist first. Intersections and approaches keep the plan's order, so that
 * BuildPavements can find them by the index of the junction and of the arm.
 */
#include "content/cities/network/Signals.h"

#include "content/cities/network/CityObjects.h"
#include "content/cities/network/Placing.h"
#include "engine/physics/Collider.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/signals/Intersection.h"
#include "game/city/signals/IntersectionTriggerColor.h"
#include "game/city/signals/IntersectionTriggerSyncronize.h"
#include "game/core/GameLayers.h"

namespace fc::content::network {
namespace {

/// A bumper a little over the line is forgiven.
constexpr float kFinePastStopLineMetres = 3.0f;
constexpr float kUpstreamMarkMetres = 2.0f;
constexpr float kApproachBeforeStopLineMetres = 28.0f;
/// The car signals its arrival again once it is 50 m from the junction, so the trigger has to be nearer.
constexpr float kFarthestApproachMetres = 44.0f;

constexpr float kTriggerHeightMetres = 3.0f;
constexpr float kTriggerDepthMetres = 1.0f;
/// Cars that leave the junction close to the centre line pass the triggers by.
constexpr float kCentreLineClearanceMetres = 0.8f;

/// A gate across the arriving half of an arm.
GameObject& MakeGate(GameObject& tile, std::string name, int layer, const Junction& junction, const JunctionArm& arm,
                     float along) {
    // Arriving traffic is on the left when looking along the arm, hence the negative offset below.
    // With a half width of 7 the gate is 6.2 m wide and centred at -3.9, so it reaches from -7 to
    // -0.8.
    const float width = arm.halfWidth - kCentreLineClearanceMetres;
    GameObject& gate =
        Place(tile, std::move(name), junction.Point(arm, along, -arm.halfWidth + width / 2), -arm.direction);
    gate.SetLayer(layer);
    // Raised by half its height, so that the box stands on the ground.
    gate.AddComponent<BoxCollider>(Vec3{width, kTriggerHeightMetres, kTriggerDepthMetres},
                                   Vec3{0, kTriggerHeightMetres / 2, 0})
        .SetTrigger(true);
    return gate;
}

IntersectionRoad MakeApproach(GameObject& tile, const Junction& junction, const JunctionArm& arm) {
    // Distances run outwards from the junction: subtracting puts a gate beyond the stop line for
    // an arriving car, adding puts it before the line.
    const float stopLine = arm.mouth + kStopLineSetbackMetres;
    GameObject& stop =
        MakeGate(tile, "StopTrigger", GameLayers::trafficLights, junction, arm, stopLine - kFinePastStopLineMetres);
    // The gate faces the junction, so backwards is towards the arriving cars.
    stop.CreateChild("Upstream", -kForward * kUpstreamMarkMetres);
    // A stop line at 12 m puts this gate at 40 m; one at 20 m would put it at 48 m, so it is held
    // at 44 m.
    GameObject& approach = MakeGate(tile, "ApproachTrigger", GameLayers::waterLayer, junction, arm,
                                    std::min(stopLine + kApproachBeforeStopLineMetres, kFarthestApproachMetres));

    IntersectionRoad road;
    road.intersectionTriggerColor = stop.AddComponent<IntersectionTriggerColor>();
    road.intersectionTriggerSyncronize = approach.AddComponent<IntersectionTriggerSyncronize>();
    return road;
}

} // namespace

void BuildSignals(const CityPlan& plan, CityObjects& objects) {
    // Junctions without signals keep an empty entry, so that the indexes still match the plan.
    objects.intersections.resize(plan.junctions.size());
    for (size_t i = 0; i < plan.junctions.size(); ++i) {
        const Junction& junction = plan.junctions[i];
        if (!junction.signalled)
            continue;
        GameObject& tile = objects.junctionTiles[i]->Owner();
        Intersection& intersection = tile.AddComponent<Intersection>();
        for (const JunctionArm& arm : junction.arms)
            intersection.intersectionRoads.push_back(MakeApproach(tile, junction, arm));
        objects.intersections[i] = intersection;
    }
}

} // namespace fc::content::network
