/*
 * Finds the station nearest to the car in one pass, moves the car to its bay and then updates the
 * level's path.
 */
#include "game/career/consumables/StationTowing.h"

#include "engine/scene/GameObject.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/Waypoint.h"
#include "game/city/stations/ServiceStation.h"
#include "game/vehicle/Car.h"

#include <limits>

namespace fc {

void TowToClosestStation(Car& car, std::span<ServiceStation* const> stations) {
    const Vec3 from = car.GetCarPosition();
    float nearest = std::numeric_limits<float>::max();
    GameObject* bay = nullptr;
    Waypoint* waypoint = nullptr;
    for (ServiceStation* station : stations) {
        const float distance = Distance(station->Owner().Position(), from);
        // A strict improvement is needed to replace the best so far, which is why the first of two
        // equals wins.
        if (distance >= nearest)
            continue;
        nearest = distance;
        // Asked only of a station that beats the earlier ones: with distances 50, 80 and 30, the
        // first and third are asked and the second is not.
        bay = &station->GetParkingArea();
        // Overwritten together with the bay, even by null, so the waypoint never belongs to a
        // different station.
        waypoint = station->Owner().GetComponent<Waypoint>();
    }
    if (!bay)
        return;
    car.Respawn(bay->Position(), bay->Rotation());
    car.ResetSmooth();
    // Without a level, or when the station has no Waypoint, the car is still moved but the path
    // stays as it was.
    if (LevelManager* level = LevelManager::Instance(); level && waypoint)
        level->UpdatePathSpecialBuildings(waypoint);
}

} // namespace fc
