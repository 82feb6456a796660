#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace fc {

/// A small random generator that gives the same numbers on every machine. Content generators each keep their own.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state(seed) {}
    explicit Rng(std::string_view seed);

    std::uint32_t Next();
    /// 0 up to but excluding 1.
    float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }
    /// low up to but excluding high; low when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// The list must not be empty.
    template <class List>
    auto& Pick(List&& list) {
        return *(std::begin(list) + Index(std::size(list)));
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    int Index(std::size_t size);

    std::uint64_t state;
};

/// The game's own dice, seeded by the Engine: `Random().Range(0, 4)`.
Rng& Random();
/// Dice for what only changes the looks, such as the clothes a rider is given, seeded with the game's: throwing them
/// leaves the game's own dice, and so everything that follows from them, as it was.
Rng& LooksRandom();

/// FNV-1a, for seeds and checksums.
std::uint64_t Hash(std::string_view bytes);

} // namespace fc
