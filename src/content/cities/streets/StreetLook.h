#pragma once

#include "engine/core/Color.h"

#include <string>

namespace fc::content::streets {

enum class Paving { Asphalt, Cobbles };
enum class LampStyle { Modern, Lantern, Davit, Twin };
enum class TreeKind { Palm, TallPalm, Pine, Broadleaf };

/// How one city dresses its streets. Colours are as seen on screen; the road texture adds only light and shade.
struct StreetLook {
    Paving paving = Paving::Asphalt;
    Color road{};
    Color roadWorn{}; ///< The wheel tracks and patches.
    Color paving2{};  ///< Pavement slabs.
    Color kerb{};
    Color paint{};      ///< Lane lines, crossings, stop lines.
    Color centreLine{}; ///< Yellow in the Americas.
    bool dashedCentre = false;
    Color cycleLane{}; ///< The painted surface of a bicycle lane.
    LampStyle lamps = LampStyle::Modern;
    Color lampPost{};
    Color lampLight{}; ///< The colour of the lamps' light.
    TreeKind streetTree = TreeKind::Broadleaf;
    TreeKind parkTree = TreeKind::Broadleaf;
    Color foliage{};
    Color signalBody{};
    Color furniture{}; ///< Benches and bins.
};

/// "Miami", "Rome", "NewYork" or "LosAngeles".
const StreetLook& StreetLookOf(const std::string& cityName);

} // namespace fc::content::streets
