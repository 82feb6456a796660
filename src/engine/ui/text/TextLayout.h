#pragma once

#include "engine/core/Color.h"
#include "engine/ui/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fc::ui {

/// A text broken into lines. Lengths are in ems (fractions of the font size), so one layout serves any size.
struct TextLayout {
    /// A character that no font has (an emoji, say, in a name from a peer) keeps its place in `letters`, so that
    /// indices still count characters, but takes no room and is not drawn: an empty box helps nobody.
    /// `HasMissingGlyphs` tells of it.
    struct Letter {
        Glyph glyph;
        char32_t character = 0;
        float x = 0;                ///< Of the pen, from the start of its line.
        std::optional<Color> color; ///< From a colour tag.
    };
    struct Line {
        std::size_t begin = 0; ///< Into `letters`.
        std::size_t end = 0;
        float width = 0;
    };

    TextLayout() = default;
    /// With `colorTags`, "<color=#RRGGBB>...</color>" (or #RRGGBBAA, or a plain name) tints a stretch.
    TextLayout(std::string_view text, Font font, float trackingEm = 0, bool colorTags = true);

    /// Breaks lines at line feeds and, to stay within the width, at blanks and between Chinese characters.
    /// A word that is wider than the line sticks out unless `splitWords` is set.
    void Wrap(float maxWidthEm, bool splitWords = false);

    /// Narrows the wrapped text as far as its number of lines allows, so that no word is left alone on the last.
    void Balance();

    float Width() const;
    /// One em for the first line, a line height for each further one.
    float Height() const;
    bool HasMissingGlyphs() const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float tracking = 0;
};

/// Draws a text, its lines centred, into a picture just large enough: for signs, plates and name tags.
Coverage RasterizeText(std::string_view text, Font font, float sizePixels);

} // namespace fc::ui
