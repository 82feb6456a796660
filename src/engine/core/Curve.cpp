/*
 * Finds the span around a time by binary search, then blends its two end values along a straight
 * line or a cubic. Smooth stores one slope per key, and an empty slope list is what marks a curve
 * as straight.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace fc {

Curve Curve::Smooth(std::vector<Key> keys) {
    const auto secant = [&](std::size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };
    Curve curve;
    // A single key gets no slope, because secant reads keys[i + 1].
    for (std::size_t i = 0; keys.size() > 1 && i < keys.size(); ++i) {
        const float before = secant(i > 0 ? i - 1 : i);
        const float after = secant(i + 1 < keys.size() ? i : i - 1);
        // The harmonic mean keeps each span monotonic.
        curve.slopes.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
    }
    // Moved only after the loop, since secant reads this vector by reference.
    curve.keys = std::move(keys);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = *(next - 1);
    const float t = InverseLerp(from.time, next->time, time);
    if (slopes.empty())
        return Lerp(from.value, next->value, t);
    const std::size_t index = next - keys.begin();
    // Adds the end slopes to the flat-ended SmoothStep. Keys (0,0), (1,1), (2,4) have slopes 1 and
    // 1.5 at the first two, so time 0.5 gives 0.5 - 0.0625 = 0.4375.
    const float bend = t * (1 - t) * (slopes[index - 1] * (1 - t) - slopes[index] * t) * (next->time - from.time);
    return Lerp(from.value, next->value, SmoothStep(0, 1, t)) + bend;
}

} // namespace fc
