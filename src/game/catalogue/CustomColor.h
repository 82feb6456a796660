#pragma once

#include "engine/core/Color.h"
#include "engine/storage/Record.h"

namespace fc {

/// A colour as the car records store it: each channel in thousandths, 0 to 1000.
struct CustomColor {
    static constexpr int kFull = 1000;

    int r = 0, g = 0, b = 0, a = kFull;

    constexpr CustomColor() = default;
    constexpr CustomColor(int r, int g, int b, int a = kFull) : r(r), g(g), b(b), a(a) {}
    /// Drops what is finer than a thousandth.
    constexpr explicit CustomColor(Color color)
        : r(ToThousandths(color.r)), g(ToThousandths(color.g)), b(ToThousandths(color.b)), a(ToThousandths(color.a)) {}

    constexpr Color ToColor() const { return {ToChannel(r), ToChannel(g), ToChannel(b), ToChannel(a)}; }
    bool operator==(const CustomColor&) const = default;

private:
    static constexpr int ToThousandths(float channel) { return static_cast<int>(channel * kFull); }
    static constexpr float ToChannel(int thousandths) { return static_cast<float>(thousandths) / kFull; }
};
FC_RECORD(CustomColor, r, g, b, a)

} // namespace fc
