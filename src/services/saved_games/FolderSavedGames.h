#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/storage/Disk.h"
#include "services/saved_games/SavedGames.h"

namespace fc::services {

/// Saved games as files in a folder of their own, outside the data folder, which the player may keep in step between
/// machines with any file-syncing tool. A slot is the file NAME.slot, written as safely as a local save; a copy that a
/// syncing tool left beside it (any NAME*.slot) is a conflicting version, resolved when the slot is opened.
class FolderSavedGames final : public SavedGames {
public:
    explicit FolderSavedGames(std::string folder, Disk& disk = Disk::Real());

    void Open(std::string_view name, Opened done) override;
    void ReadBinaryData(const SavedGameSlot& slot, Read done) override;
    void CommitUpdate(const SavedGameSlot& slot, std::string bytes, Written done) override;

    const std::string& Folder() const { return folder; }

private:
    std::string folder;
    Disk& disk;
    MainThreadQueue mainThread;
};

} // namespace fc::services
