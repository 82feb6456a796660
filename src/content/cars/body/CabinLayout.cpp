/*
 * Places the doors first, then the driver's eye, and measures the seats, floor, dashboard,
 * bulkhead and steering wheel from those. The order of the assignments matters, since each may
 * read the ones before it.
 */
#include "content/cars/body/CabinLayout.h"

#include "content/cars/body/BodyShape.h"

namespace fc::content::cars {
namespace {

std::vector<CabinLayout::Door> PlaceDoors(const BodyShape& shape) {
    constexpr float kLongDoorMetres = 1.28f, kDoorMetres = 1.05f;
    const BodyDesign& design = shape.design;
    const float front =
        std::min(shape.size.cabinFront - design.screenBow + 0.02f, shape.frontAxle - shape.archRadius - 0.13f);
    const float cabinEnd = shape.size.cabinRear + design.backBow + 0.12f;
    // z grows forwards, so the largest candidate gives the shortest door. With front at 0.85, the
    // length limit of -0.43 wins over a cabin end of -0.9.
    if (design.doors == 2)
        return {{front, std::max({front - kLongDoorMetres, cabinEnd, shape.rearAxle + shape.archRadius + 0.14f})}};

    const float rear = std::max(shape.rearAxle + 0.16f, cabinEnd);
    if (design.stretch > 0)
        return {{front, front - kDoorMetres}, {rear + kDoorMetres, rear}};
    // With front at 0.9 and rear at -1.1 the doors meet at -0.16, which makes the front door
    // slightly longer.
    const float middle = Lerp(front, rear, 0.53f);
    return {{front, middle}, {middle, rear}};
}

} // namespace

CabinLayout::CabinLayout(const BodyShape& shape) : doors(PlaceDoors(shape)) {
    constexpr float kEyeAboveHipMetres = 0.66f, kHipAboveFloorMetres = 0.3f;
    const BodyDesign& design = shape.design;
    const float roofFront = shape.size.cabinFront - design.screenRun;
    const float seatX = shape.halfWidth - 0.58f;
    eye = {-seatX, std::min(design.height - 0.215f, design.cowlY + 0.38f),
           std::min(roofFront - 0.2f, shape.size.cabinFront - 1.12f)};

    // The eye is on the left and this seat on the right, at the same distance from the centre
    // line.
    frontSeat = {seatX, eye.y - kEyeAboveHipMetres, eye.z + 0.08f};
    passengerSeat = frontSeat;
    if (doors.size() > 1)
        passengerSeat.z = doors.back().rear + 0.36f;
    floorHeight = std::max(design.clearance + 0.05f, frontSeat.y - kHipAboveFloorMetres);
    dashboard = eye.z + 0.72f;
    // Stops the wall from falling behind the cabin's own rear end when the last seat is far back.
    bulkhead = std::max(passengerSeat.z - 0.42f, shape.size.cabinRear + design.backBow + 0.02f);
    steeringWheel = eye + Vec3{0, -0.31f, 0.54f};
}

} // namespace fc::content::cars
