#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fc::content::cars {

class BodyShape;

/// Where the doors, the seats and the driver are, in car space. Points are given for the right side.
struct CabinLayout {
    /// The z of a door's front and rear edge.
    struct Door {
        float front, rear;
    };

    explicit CabinLayout(const BodyShape& shape);

    /// From front to back; passengers use the last.
    std::vector<Door> doors;
    float floorHeight;
    /// z of the dashboard's face and of the wall behind the last seat.
    float dashboard, bulkhead;
    /// The hip points of the first and the last row of seats, which are the same in a two-seater.
    Vec3 frontSeat, passengerSeat;
    /// These two are on the driver's side, the left.
    Vec3 eye, steeringWheel;
};

} // namespace fc::content::cars
