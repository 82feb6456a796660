#pragma once

#include "engine/storage/SaveFile.h"

#include <string>
#include <vector>

namespace fc {

/// Saves that land together. While a batch is open, every `SaveFile::Save` of this process only stages its new copy
/// beside the file. `Commit` writes a journal of them and then puts each in place, so that whatever moment the process
/// dies at, `Recover` in the next run finds either every new copy or none of them.
class SaveBatch {
public:
    /// The journal is a save file of its own; `Recover` must be given the same path. A batch opened while another is
    /// open joins that one: its saves land with the outer batch's, and its own `Commit` does nothing.
    explicit SaveBatch(std::string journalPath, Disk& disk = Disk::Real());
    /// Drops what was staged, unless it was committed.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// Closes the batch. After a failure the files hold their old copies or, at the latest after `Recover`, the new.
    /// A save that could not be staged fails the whole batch.
    SaveResult Commit();

    /// Finishes a batch whose commit was under way when the process ended. Call it before the files are read.
    static SaveResult Recover(const std::string& journalPath, Disk& disk = Disk::Real());

    /// The batch that a save on this thread joins, if one is open.
    static SaveBatch* Open();
    /// For `SaveFile`: the bytes that will replace `path` on commit.
    std::error_code Stage(const std::string& path, std::string_view bytes, Disk& fileDisk);
    /// For `SaveFile`: whether a new copy of `path` is staged.
    bool Holds(const std::string& path) const;
    /// For `SaveFile`: a commit failed and left its journal; a plain save must keep its file out of that journal.
    static bool HasUnfinishedJournal();
    /// For `SaveFile`: a batch failed before its journal was written, so its copies wait in memory; a plain save of
    /// a file beside them takes them along, as a batch of the same journal, and so does the next batch.
    static bool TakesAlong(const std::string& path);
    static SaveResult SaveWithUnlanded(const std::string& path, std::string_view bytes, Disk& fileDisk);

    static constexpr std::string_view kStagedSuffix = ".batch";

private:
    struct Staged {
        std::string path;
        Disk* disk;
        std::string bytes;
    };

    void Drop();
    SaveResult Land();
    SaveResult Fail(std::error_code error);

    std::string journalPath;
    Disk& disk;
    std::vector<Staged> staged;
    std::error_code stagingError;
    /// Why the commit failed, when an operation of its own did.
    std::error_code failure;
    bool open = true;
    bool joined = false;
};

} // namespace fc
