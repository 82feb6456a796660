/*
 * Shapes progress with one of six ease-in curves, and makes the Out and InOut forms by mirroring
 * the same curve.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace fc {
namespace {

constexpr std::array<float (*)(float), 6> kEaseIn{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * kTwoPi / 0.3f); },
};

} // namespace

float Eased(Ease ease, float t) {
    // The exponential curves do not reach 0 at t = 0, so the ends are answered here.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutQuad is 5, so index 4 picks curve 1 and form 1: t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kEaseIn[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace fc
