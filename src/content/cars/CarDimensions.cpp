/*
 * Works out a car's measurements from its body design, which is looked up by the car's name.
 */
#include "content/cars/CarDimensions.h"

#include "content/cars/design/BodyDesign.h"

namespace fc::content {

CarDimensions GetCarDimensions(CarName car) {
    return cars::Measure(cars::GetBodyDesign(EnumName(car)));
}

CarDimensions cars::Measure(const BodyDesign& design) {
    // The tyre's outer face sits this far inside the flared side. A width of 1.8, a flare of 0.03
    // and a wheel width of 0.2 give a track of 1.8 + 0.03 - 0.2 = 1.63.
    constexpr float kTyreTuckMetres = 0.015f;
    const float nose = design.wheelbase / 2 + design.overhang;
    const float tail = nose - design.length;
    return {.length = design.length,
            .width = design.width,
            .height = design.height,
            .nose = nose,
            .tail = tail,
            .clearance = design.clearance,
            .beltHeight = (design.cowlY + design.hipY) / 2,
            .cabinFront = design.wheelbase / 2 - design.cowlGap,
            .cabinRear = tail + std::max(design.tailRake, 0.0f) + design.tailRound + design.deck,
            .wheelbase = design.wheelbase,
            .track = design.width + 2 * (design.flare - kTyreTuckMetres) - design.wheelWidth,
            .wheelRadius = design.wheelRadius,
            .wheelWidth = design.wheelWidth};
}

} // namespace fc::content
