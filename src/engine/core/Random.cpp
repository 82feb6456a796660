/*
 * Advances a 64-bit state and derives every other draw from Next, so the results depend on the
 * seed and on the order and number of draws. Two separate generators are reached through Global.
 */
#include "engine/core/Random.h"

#include "engine/core/Fault.h"
#include "engine/core/Global.h"

namespace fc {

Rng::Rng(std::string_view seed) : state(Hash(seed)) {}

std::uint32_t Rng::Next() {
    // SplitMix64: neighbouring seeds give unrelated sequences, so an index makes a good seed.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int Rng::Range(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 random bits to the span and keeps the whole part: for 2 to 6, a draw of 0x80000000
    // gives 2 + 2 = 4. The 64-bit arithmetic holds even the full int range.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.0f, kTwoPi);
    // The square root spreads the points evenly over the area; without it they would crowd at the
    // centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
    // Points of the cube that miss the sphere are thrown away, so the number of draws varies from
    // call to call.
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1)
            return point;
    }
}

int Rng::Index(std::size_t size) {
    if (size == 0)
        ThrowFault("A pick from an empty list");
    return Range(0, static_cast<int>(size));
}

Rng& Random() {
    return Global<Rng>();
}

Rng& LooksRandom() {
    struct Looks {
        Rng dice;
    };
    return Global<Looks>().dice;
}

std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the hash.
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hash;
}

} // namespace fc
