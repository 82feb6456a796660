#include "engine/ui/draw/Atlas.h"

#include <algorithm>
#include <cmath>

namespace fc::ui {
namespace {

constexpr int kGapPixels = 2;
constexpr int kShelfStepPixels = 8;
constexpr int kSolidSidePixels = 4;
constexpr float kSizeStepsPerPixel = 8;

Coverage PaintCorner(Atlas::Corner corner) {
    const int inner = std::max(corner.radius, corner.stroke);
    const int side = corner.Margin() + inner + 1;
    const auto radius = static_cast<float>(corner.radius);
    const float center = static_cast<float>(corner.Margin()) + radius;
    Coverage picture{side, side, 0, 0, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = center - (static_cast<float>(x) + 0.5f);
            const float dy = center - (static_cast<float>(y) + 0.5f);
            const float outside = (dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy)) - radius;
            float coverage = Clamp01(0.5f - outside);
            if (corner.stroke > 0)
                coverage -= Clamp01(0.5f - outside - static_cast<float>(corner.stroke));
            if (corner.halo > 0)
                coverage = (1 - coverage) * std::pow(Clamp01(1 - outside / static_cast<float>(corner.halo)), 2.5f);
            picture.pixels[y * side + x] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    return picture;
}

} // namespace

Atlas::Atlas() {
    Clear();
}

void Atlas::Clear() {
    pixels.assign(std::size_t{kSidePixels} * kSidePixels, 0);
    shelves.clear();
    glyphs.clear();
    corners.clear();
    full = false;
    changedRows = {0, kSidePixels};
    Add({kSolidSidePixels, kSolidSidePixels, 0, 0,
         std::vector<std::uint8_t>(kSolidSidePixels * kSolidSidePixels, 255)});
}

Atlas::Entry Atlas::Find(Glyph glyph, float sizePixels, int subpixelStep) {
    const auto sizeSteps = static_cast<std::uint64_t>(std::lround(sizePixels * kSizeStepsPerPixel));
    const std::uint64_t key = sizeSteps << 32 | std::uint64_t{glyph.index} << 8 | glyph.file << 4 |
                              glyph.thickened << 3 | static_cast<unsigned>(subpixelStep);
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew)
        entry->second = Add(RasterizeGlyph(glyph, static_cast<float>(sizeSteps) / kSizeStepsPerPixel,
                                           static_cast<float>(subpixelStep) / kSubpixelSteps));
    return entry->second;
}

Atlas::Entry Atlas::Find(Corner corner) {
    const auto key =
        std::uint64_t(corner.radius) << 40 | std::uint64_t(corner.stroke) << 20 | std::uint64_t(corner.halo);
    const auto [entry, isNew] = corners.try_emplace(key);
    if (isNew)
        entry->second = Add(PaintCorner(corner));
    return entry->second;
}

std::pair<int, int> Atlas::TakeChangedRows() {
    return std::exchange(changedRows, {kSidePixels, 0});
}

Atlas::Entry Atlas::Add(const Coverage& picture) {
    const int width = picture.width + kGapPixels;
    const int height = (picture.height + kGapPixels + kShelfStepPixels - 1) / kShelfStepPixels * kShelfStepPixels;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& other) { return other.height == height && other.used + width <= kSidePixels; });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > kSidePixels || width > kSidePixels) {
            full = true;
            return {};
        }
        shelf = shelves.insert(shelves.end(), {y, height, 0});
    }

    const Entry entry{shelf->used + 1, shelf->y + 1, picture.width, picture.height, picture.left, picture.top};
    shelf->used += width;
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(picture.pixels.begin() + row * picture.width, picture.width,
                    pixels.begin() + (entry.y + row) * kSidePixels + entry.x);
    changedRows = {std::min(changedRows.first, entry.y), std::max(changedRows.second, entry.y + entry.height)};
    return entry;
}

} // namespace fc::ui
