#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace fc::ui {

/// The one type family in its weights, and the icon font. Chinese and Korean come from a fallback font.
enum class Font : std::uint8_t { Regular, Medium, Bold, Black, BlackItalic, Condensed, Icons };

/// Height of capitals and distance between baselines, as fractions of the font size.
inline constexpr float kCapHeightEm = 0.711f;
inline constexpr float kLineHeightEm = 1.2f;

/// One shape of one font file.
struct Glyph {
    std::uint32_t index = 0; ///< 0 when no font has the character.
    std::uint8_t file = 0;
    bool thickened = false; ///< The fallback font has one weight, so its bold is made up.
    float advanceEm = 0;
};

/// A one-channel picture, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the left edge, in pixels.
    int top = 0;  ///< From the baseline up to the top edge, in pixels.
    std::vector<std::uint8_t> pixels;
};

Glyph FindGlyph(Font font, char32_t character);
/// Whether the font, or the fallback, has a shape for the character; one that none has would show as an empty box.
bool CanDraw(Font font, char32_t character);
/// The icon of that name ("gas-station", "chevron-left").
Glyph FindIcon(std::string_view name);
/// `shiftX` moves the shape right by a fraction of a pixel.
Coverage RasterizeGlyph(Glyph glyph, float sizePixels, float shiftX = 0);

} // namespace fc::ui
