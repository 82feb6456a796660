/*
 * Stores text under a header with its hash, so that a damaged or cut-off copy is recognised on
 * reading. A save writes and syncs a fresh copy beside the file, moves the old one to the backup
 * name and renames the fresh one into place, so the old data stays on disk until the new is
 * complete. Loading tries the copies from newest to oldest and sets unreadable ones aside. While a
 * batch is open, saves are only staged, and the batch later puts them in place through Adopt.
 */
#include "engine/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveHealth.h"

#include <filesystem>

namespace fc {
namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kFreshSuffix = ".new";

// The hash covers the plain text, not the scrambled bytes, so it can be checked only after
// unscrambling.
std::string Header(std::string_view text, Scramble scramble) {
    return fmt::format("FARECREST1 {} {:016x}\n", scramble == Scramble::Yes ? 'S' : 'P', Hash(text));
}

/// Its own inverse.
std::string Scrambled(std::string_view text, Scramble scramble) {
    std::string bytes(text);
    if (scramble == Scramble::Yes) {
        // A new generator for each call repeats the same noise, and XOR with it twice restores the
        // text. Changing its sequence would make existing scrambled files unreadable.
        Rng noise;
        for (char& byte : bytes)
            byte = static_cast<char>(byte ^ noise.Next());
    }
    return bytes;
}

std::optional<std::string> Unpack(std::string_view bytes) {
    // Without a newline, npos + 1 wraps to 0: the header is then empty, matches neither form, and
    // the result is nullopt.
    const std::size_t bodyStart = bytes.find('\n') + 1;
    for (const Scramble scramble : {Scramble::Yes, Scramble::No}) {
        std::string text = Scrambled(bytes.substr(bodyStart), scramble);
        if (bytes.substr(0, bodyStart) == Header(text, scramble))
            return text;
    }
    return std::nullopt;
}

// When a parent in the path is a plain file, nothing can exist below it, so that counts as absent
// too.
bool IsAbsent(std::error_code error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

} // namespace

SaveResult SaveFile::Save(std::string_view text, Scramble scramble) const {
    // A bare file name has an empty parent path, hence the detour through the absolute one.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    const std::string freshPath = path + std::string(kFreshSuffix);
    const std::string bytes = Header(text, scramble) + Scrambled(text, scramble);
    if (SaveBatch* batch = SaveBatch::Open()) {
        // The batch reports what becomes of the staged copy when it commits.
        if (const std::error_code error = batch->Stage(path, bytes, disk)) {
            SaveHealth::Report(path, error);
            return {SaveResultCode::Error, fmt::format("Cannot save {}: {}", path, error.message())};
        }
        return {};
    }
    if (SaveBatch::TakesAlong(path))
        return SaveBatch::SaveWithUnlanded(path, bytes, disk);
    // This save is newer than the copy that an unfinished batch left for the file.
    if (SaveBatch::HasUnfinishedJournal())
        disk.Remove(path + std::string(SaveBatch::kStagedSuffix));

    std::error_code error = disk.CreateFolders(folder);
    if (!error)
        error = disk.Write(freshPath, bytes);
    // Syncing must come before the rename; otherwise a crash could leave the file's name on
    // contents that never reached the medium.
    if (!error)
        error = disk.Sync(freshPath);
    if (!error)
        error = Replace(freshPath);
    // The renames themselves last only once the folder is synced.
    if (!error)
        error = disk.Sync(folder);
    SaveHealth::Report(path, error);
    if (!error)
        return {};
    // A leftover fresh copy could otherwise be adopted by a later Load, although this save was
    // reported as failed.
    disk.Remove(freshPath);
    return {SaveResultCode::Error, fmt::format("Cannot save {}: {}", path, error.message())};
}

std::error_code SaveFile::Replace(const std::string& freshPath) const {
    std::string current;
    // Only a missing file leaves the name free to take. Any other read error ends the replacement
    // with both copies where they were.
    const std::error_code unread = disk.Read(path, current);
    if (unread)
        return IsAbsent(unread) ? disk.Rename(freshPath, path) : unread;

    // Only a whole copy may push out the backup.
    const bool whole = Unpack(current).has_value();
    const std::string backupPath = path + std::string(kBackupSuffix);
    // A whole file becomes the new ".bak", replacing the older one. A damaged file goes to a
    // ".damaged-" name instead, and the existing backup stays.
    if (const std::error_code error = whole ? disk.Rename(path, backupPath) : SetAside(path))
        return error;
    const std::error_code error = disk.Rename(freshPath, path);
    // If the new copy can't move in, the old one gets its name back.
    if (error && whole)
        disk.Rename(backupPath, path);
    return error;
}

// A missing staged copy counts as success, since an earlier attempt may already have moved it in;
// this lets a batch's recovery be repeated from the start.
std::error_code SaveFile::Adopt(const std::string& stagedPath) const {
    std::string staged;
    if (const std::error_code unread = disk.Read(stagedPath, staged))
        return IsAbsent(unread) ? std::error_code{} : unread;
    if (!Unpack(staged)) {
        Log::Warning("{} is not whole; {} keeps its copy", stagedPath, path);
        return {};
    }
    if (const std::error_code error = Replace(stagedPath))
        return error;
    // Recovery removes its journal after adopting, so the rename must be lasting by then.
    return disk.Sync(std::filesystem::absolute(path).parent_path());
}

SaveResult SaveFile::Load(const std::function<bool(const std::string&)>& accept) const {
    // A save cut off after the old copy went aside and before the new one was renamed in leaves no file, only the
    // new copy, written and synced, beside the backup: that copy is the newest whole one.
    if (const std::string freshPath = path + std::string(kFreshSuffix); !Disk::Exists(path) && Disk::Exists(freshPath))
        if (const std::error_code error = Adopt(freshPath))
            Log::Warning("Cannot finish the save of {}: {}", path, error.message());
    // This result stands only if every copy is absent. A damaged file with no backup ends as
    // Error, not NotFound.
    SaveResult failure{SaveResultCode::NotFound, fmt::format("{} does not exist", path)};
    std::vector<std::string> copies{path, path + std::string(kBackupSuffix)};
    // Within a batch, what was saved is what is read.
    if (const SaveBatch* batch = SaveBatch::Open(); batch && batch->Holds(path))
        copies.insert(copies.begin(), path + std::string(SaveBatch::kStagedSuffix));
    for (const std::string& copy : copies) {
        std::string bytes;
        const std::error_code unread = disk.Read(copy, bytes);
        if (IsAbsent(unread))
            continue;
        // A whole copy that the caller refuses is treated like a damaged one, and the next is
        // tried. The callback may therefore run more than once and must replace what an earlier
        // call left.
        if (const auto text = unread ? std::nullopt : Unpack(bytes); text && accept(*text))
            return {};
        failure = {SaveResultCode::Error, fmt::format("{} is unreadable", path)};
        SetAside(copy);
    }
    return failure;
}

std::error_code SaveFile::SetAside(const std::string& damagedPath) const {
    std::string aside;
    // Names derive from the main path even for a damaged backup, so both share one series: with
    // ".damaged-1" taken, the next is ".damaged-2", and no earlier copy is overwritten.
    for (int number = 1; aside.empty() || Disk::Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    Log::Warning("{} is unreadable; setting it aside as {}", damagedPath, aside);
    return disk.Rename(damagedPath, aside);
}

} // namespace fc
