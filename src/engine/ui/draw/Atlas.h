#pragma once

#include "engine/ui/Geometry.h"
#include "engine/ui/text/Font.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fc::ui {

/// One coverage picture that holds every glyph, icon and rounded corner at the very pixel size it is shown at.
/// That keeps edges crisp at any window size while the fragment shader stays a single texture read.
class Atlas {
public:
    static constexpr int kSidePixels = 2048;
    static constexpr int kSubpixelSteps = 4;

    struct Entry {
        int x = 0; ///< Of the top left pixel.
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0; ///< As in Coverage.
        int top = 0;
    };

    /// The top left quarter of a rounded rectangle, in whole pixels. Its last row and column can be stretched.
    struct Corner {
        int radius = 0;
        int stroke = 0; ///< An outline of that width instead of a fill.
        int halo = 0;   ///< Instead of the shape, a soft shadow reaching that far outside it.

        /// How far the picture reaches outside the rectangle.
        int Margin() const { return halo + 1; }
    };

    Atlas();

    Entry Find(Glyph glyph, float sizePixels, int subpixelStep);
    Entry Find(Corner corner);
    /// Texture coordinates of a fully covered pixel.
    static Vec2 SolidPoint() { return Vec2{1, 1} * (2.0f / kSidePixels); }

    /// Something did not fit: clear the atlas and draw the frame again.
    bool IsFull() const { return full; }
    void Clear();

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// The rows [first, second) written since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Entry Add(const Coverage& picture);

    std::vector<std::uint8_t> pixels;
    std::vector<Shelf> shelves;
    std::unordered_map<std::uint64_t, Entry> glyphs;
    std::unordered_map<std::uint64_t, Entry> corners;
    std::pair<int, int> changedRows;
    bool full = false;
};

} // namespace fc::ui
