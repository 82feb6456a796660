/*
 * Converts colours between RGB, HSV, hex text and linear light, with a hue of 0..1 for the full
 * circle.
 */
#include "engine/core/Color.h"

#include <fmt/core.h>

#include <charconv>

namespace fc {

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float offset) {
        // Hue 0 gives red 5, green 3 and blue 1; at full saturation only red keeps its value.
        const float k = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "12G456" misses the end and is
    // refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, digits, 16).ptr != end)
        return std::nullopt;
    return text.size() == 6 ? Hex(digits) : Hex(digits >> 8, float(digits & 0xFF) / 255);
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys have no hue, and would divide by zero below.
    if (spread <= 0)
        return {0, 0, high};
    const float sector = high == r ? (g - b) / spread : (high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread);
    // Red 1, green 0 and blue 0.5 give sector -0.5, which wraps to a hue of about 0.917.
    return {Repeat(sector / 6, 1), spread / high, high};
}

Vec3 Color::Linear() const {
    // The sRGB curve, which is a straight line near black.
    const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {decode(r), decode(g), decode(b)};
}

std::string Color::ToHex() const {
    const auto byte = [](float c) { return RoundToInt(Clamp01(c) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

} // namespace fc
