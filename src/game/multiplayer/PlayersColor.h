#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"

namespace fc {

/// The colour of a player in a room, set by the master. None is never sent.
FC_ENUM(PlayersColor, Red, Blue, Cyan, Green, Grey, Magenta, None = 100);

inline constexpr PlayersColor kPlayerColors[] = {PlayersColor::Red,   PlayersColor::Blue, PlayersColor::Cyan,
                                                 PlayersColor::Green, PlayersColor::Grey, PlayersColor::Magenta};

/// White for None, or for any value that is no colour.
Color GetColor(PlayersColor color);

} // namespace fc
