#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

#include <vector>

namespace fc {

class DestinationPoint;
class GenericMan;
class PoolingManager;

/// The marker kinds, named as their templates in "ParkingSpots".
FC_ENUM(ParkingSpots, PickupPoint, PickupPoint_VIP, PickupPoint_Urgent, DestinationPoint);

/// The ride markers in use: one beside each waiting client, or the one where the ride ends.
class ActiveZoneManager : public Component {
public:
    static constexpr const char* kFolder = "ParkingSpots";

    ActiveZoneManager& Initielize(GameCities city);
    /// The kind shows the client's class: urgent before VIP.
    void AddParkingPoint(Vec3 position, GenericMan& man);
    /// Starts a new list with only this marker; the old markers are the caller's to clear.
    void AddDestinationPoint(Vec3 position, ParkingSpots parkingSpot);
    void ClearParkings();
    bool IsInTrigger() const;
    /// True when the man waits at a pick-up marker that the car is in.
    bool WaitsWhereTheCarIs(const GenericMan& man) const;
    /// Keeps only the marker nearest to the position, or the first one when none lies within 1000 m.
    void ClearInactiveParkings(Vec3 position);

    const std::vector<Ref<DestinationPoint>>& Markers() const { return pickupPoints; }

private:
    DestinationPoint* TakeMarker(ParkingSpots kind, Vec3 position);

    Ref<PoolingManager> poolingManager;
    std::vector<Ref<DestinationPoint>> pickupPoints;
};

} // namespace fc
