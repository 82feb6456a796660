#include "game/vehicle/DirectionalRims.h"

#include <algorithm>

namespace fc {
namespace {

struct DirectionalRim {
    WheelName wheel;
    /// The side on which the pattern would run backwards.
    bool turnedOnTheRight;
};

constexpr DirectionalRim kDirectionalRims[] = {
    {WheelName::AvantGrand, false},
    {WheelName::VossenForgedCG206T, false},
    {WheelName::Wheels2, true},
};

} // namespace

bool IsRimMirrored(WheelName wheel, WheelPos corner) {
    const auto row = std::ranges::find(kDirectionalRims, wheel, &DirectionalRim::wheel);
    return row != std::end(kDirectionalRims) && row->turnedOnTheRight == IsRight(corner);
}

} // namespace fc
