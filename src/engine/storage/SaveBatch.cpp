#include "engine/storage/SaveBatch.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/SaveHealth.h"

#include <filesystem>
#include <map>
#include <set>
#include <thread>

namespace fc {
namespace {

/// The copies of a batch that could not land, kept to land with the next save of their folder: a record saved again
/// alone must not leave the others of its batch behind, as a wallet without the car that it paid for.
struct Unlanded {
    std::string journalPath;
    std::map<std::string, std::string> copies;
};

struct Batches {
    SaveBatch* open = nullptr;
    /// Only the saves of the thread that opened the batch join it.
    std::thread::id thread;
    bool unfinishedJournal = false;
    Unlanded unlanded;
};

Batches& State() {
    return Global<Batches>();
}

std::string StagedPath(const std::string& path) {
    return path + std::string(SaveBatch::kStagedSuffix);
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::absolute(path).parent_path();
}

SaveResult Failed(const std::string& journalPath, std::error_code error) {
    return {SaveResultCode::Error, fmt::format("Cannot finish the saves of {}: {}", journalPath, error.message())};
}

} // namespace

SaveBatch::SaveBatch(std::string journal, Disk& disk)
    : journalPath(std::move(journal)), disk(disk), joined(State().open != nullptr) {
    if (!joined) {
        State().open = this;
        State().thread = std::this_thread::get_id();
    }
}

SaveBatch::~SaveBatch() {
    if (open && !joined)
        Drop();
}

SaveBatch* SaveBatch::Open() {
    return State().thread == std::this_thread::get_id() ? State().open : nullptr;
}

bool SaveBatch::HasUnfinishedJournal() {
    return State().unfinishedJournal;
}

std::error_code SaveBatch::Stage(const std::string& path, std::string_view bytes, Disk& fileDisk) {
    std::error_code error = fileDisk.CreateFolders(FolderOf(path));
    if (!error)
        error = fileDisk.Write(StagedPath(path), bytes);
    if (!error)
        error = fileDisk.Sync(StagedPath(path));
    if (const auto found = std::ranges::find(staged, path, &Staged::path); found != staged.end())
        found->bytes = bytes;
    else
        staged.push_back({path, &fileDisk, std::string(bytes)});
    if (error && !stagingError)
        stagingError = error;
    return error;
}

bool SaveBatch::Holds(const std::string& path) const {
    return std::ranges::find(staged, path, &Staged::path) != staged.end();
}

void SaveBatch::Drop() {
    open = false;
    State().open = nullptr;
    for (const Staged& each : staged)
        each.disk->Remove(StagedPath(each.path));
    staged.clear();
}

SaveResult SaveBatch::Commit() {
    if (joined)
        return {};
    // What an earlier batch could not land comes along, unless saved anew since.
    Unlanded& unlanded = State().unlanded;
    if (!unlanded.copies.empty() && unlanded.journalPath == journalPath)
        for (const auto& [path, bytes] : unlanded.copies)
            if (!Holds(path))
                Stage(path, bytes, disk);
    std::vector<std::string> paths;
    std::map<std::string, std::string> copies;
    for (const Staged& each : staged) {
        paths.push_back(each.path);
        copies[each.path] = each.bytes;
    }
    const SaveResult result = Land();
    if (result || State().unfinishedJournal) {
        // Landed, or to be landed by the journal.
        if (unlanded.journalPath == journalPath)
            unlanded.copies.clear();
    } else {
        unlanded = {journalPath, std::move(copies)};
    }
    // A failure without a cause of its own was the journal's, which its save has reported.
    if (result || failure)
        for (const std::string& path : paths)
            SaveHealth::Report(path, result ? std::error_code{} : failure);
    return result;
}

bool SaveBatch::TakesAlong(const std::string& path) {
    const Unlanded& unlanded = State().unlanded;
    return !Open() && !unlanded.copies.empty() && path != unlanded.journalPath &&
           FolderOf(path) == FolderOf(unlanded.journalPath);
}

SaveResult SaveBatch::SaveWithUnlanded(const std::string& path, std::string_view bytes, Disk& fileDisk) {
    SaveBatch batch(State().unlanded.journalPath, fileDisk);
    if (const std::error_code error = batch.Stage(path, bytes, fileDisk)) {
        SaveHealth::Report(path, error);
        return {SaveResultCode::Error, fmt::format("Cannot save {}: {}", path, error.message())};
    }
    return batch.Commit();
}

SaveResult SaveBatch::Fail(std::error_code error) {
    failure = error;
    return Failed(journalPath, error);
}

SaveResult SaveBatch::Land() {
    open = false;
    State().open = nullptr;
    if (stagingError) {
        Drop();
        return Fail(stagingError);
    }
    if (staged.empty())
        return {};
    // The staged copies must have reached the medium, names and all, before the journal points at them.
    std::set<std::string> folders;
    for (const Staged& each : staged)
        folders.insert(FolderOf(each.path));
    for (const std::string& folder : folders)
        if (const std::error_code error = disk.Sync(folder)) {
            Drop();
            return Fail(error);
        }
    if (SaveResult earlier = Recover(journalPath, disk); !earlier) {
        Drop();
        return earlier;
    }
    std::string list;
    for (const Staged& each : staged)
        list += each.path + "\n";
    if (SaveResult written = SaveFile(journalPath, disk).Save(list, Scramble::No); !written) {
        Drop();
        return written;
    }
    // From here on the batch has happened: what this run leaves undone, the next one's Recover finishes.
    for (const Staged& each : staged)
        if (const std::error_code error = SaveFile(each.path, *each.disk).Adopt(StagedPath(each.path))) {
            State().unfinishedJournal = true;
            return Fail(error);
        }
    staged.clear();
    return Recover(journalPath, disk);
}

SaveResult SaveBatch::Recover(const std::string& journalPath, Disk& disk) {
    std::string list;
    SaveResult read = SaveFile(journalPath, disk).Load([&](const std::string& text) {
        list = text;
        return true;
    });
    if (read.code == SaveResultCode::NotFound)
        return {};
    if (!read) {
        // The journal was written whole or not at all, so this is damage from outside: the staged copies stay unused.
        Log::Error("{}", read.message);
        return read;
    }
    for (const std::string_view line : Split(list, '\n')) {
        const std::string path(Trim(line));
        if (path.empty())
            continue;
        if (const std::error_code error = SaveFile(path, disk).Adopt(StagedPath(path))) {
            State().unfinishedJournal = true;
            return Failed(journalPath, error);
        }
    }
    // An older journal must not come back as the backup of this one.
    for (const std::string& copy : {journalPath + ".bak", journalPath})
        if (const std::error_code error = disk.Remove(copy); error && error != std::errc::no_such_file_or_directory) {
            State().unfinishedJournal = true;
            return Failed(journalPath, error);
        }
    State().unfinishedJournal = false;
    // Should the journal's removal not last, the next run finds nothing left to adopt.
    disk.Sync(FolderOf(journalPath));
    return {};
}

} // namespace fc
