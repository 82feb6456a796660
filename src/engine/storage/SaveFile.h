#pragma once

#include "engine/core/Enum.h"
#include "engine/storage/Disk.h"

#include <functional>

namespace fc {

/// NotFound: nothing was ever saved. Error: what was saved is unreadable, or the save failed.
FC_ENUM(SaveResultCode, Success, NotFound, Error);

struct SaveResult {
    SaveResultCode code = SaveResultCode::Success;
    std::string message;

    explicit operator bool() const { return code == SaveResultCode::Success; }
};

/// Scrambling keeps a save from being edited by accident. It is not secrecy.
enum class Scramble { No, Yes };

/// A file that survives crashes and damage. It carries a checksum and is replaced by a rename; the previous good copy
/// stays beside it as NAME.bak, and an unreadable one is set aside as NAME.damaged-N, never overwritten.
class SaveFile {
public:
    explicit SaveFile(std::string path, Disk& disk = Disk::Real()) : path(std::move(path)), disk(disk) {}

    /// After a failure the next Load gives the old text or the new one.
    SaveResult Save(std::string_view text, Scramble scramble = Scramble::Yes) const;
    /// Hands `accept` the newest whole copy. If it returns false that copy counts as damaged, and the older one is
    /// tried.
    SaveResult Load(const std::function<bool(const std::string& text)>& accept) const;
    /// Puts a whole copy that was written and synced beside the file in its place, as the end of a save does; one that
    /// is missing or not whole changes nothing. See `SaveBatch`.
    std::error_code Adopt(const std::string& stagedPath) const;

private:
    std::error_code Replace(const std::string& freshPath) const;
    std::error_code SetAside(const std::string& damagedPath) const;

    std::string path;
    Disk& disk;
};

} // namespace fc
