#pragma once

#include "game/core/state/SavedGameProperties.h"
#include "game/core/state/SavedPlayerProperties.h"

namespace fc::GameRecords {

// The files of the game record and the player record.

/// From the newest good copy, mended; fresh when there is none.
SavedGameProperties LoadGame();
SavedPlayerProperties LoadPlayer();

/// False, with a logged error, when the file could not be written.
bool Save(const SavedGameProperties& record);
bool Save(const SavedPlayerProperties& record);

/// The record with every impossible value put back to its fresh one.
SavedGameProperties Mended(SavedGameProperties record);
SavedPlayerProperties Mended(SavedPlayerProperties record);

} // namespace fc::GameRecords
