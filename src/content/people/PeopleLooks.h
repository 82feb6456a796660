#pragma once

#include "engine/core/Color.h"
#include "game/people/CharacterCategory.h"

#include <array>

namespace fc::content::people {

/// The colours of one outfit, each a cell of the figure's palette texture.
enum PaletteCell : int { kSkin, kHair, kTop, kBottom, kShoes, kAccent, kDark, kCollar };
inline constexpr int kCellCount = 8;

using Palette = std::array<Color, kCellCount>;

/// How a category of people is built and dressed.
struct Look {
    CharacterCategory category;
    /// Metres, and breadth where 1 is average.
    float height, girth;
    bool female, dress, longDress, belly, suit, ponytail;
};

const Look& LookOf(CharacterCategory category);
/// Body materials of each category: so many outfits.
inline constexpr int kOutfits = 4;
/// Outfit `n` of the category, the same every time.
Palette OutfitOf(CharacterCategory category, int n);

} // namespace fc::content::people
