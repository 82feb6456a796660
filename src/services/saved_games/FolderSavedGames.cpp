/*
 * Keeps a slot as a file whose first line is JSON about the commit and whose remaining bytes are
 * the save itself. Open reads the files that belong to the slot, ranks them and answers with the
 * winner, but removes none; CommitUpdate writes the slot's own file and only then removes the
 * rest. The winner's bytes travel inside the SavedGameSlot, so ReadBinaryData needs no disk.
 * Answers, failures included, go through mainThread.Post instead of running inside the call.
 */
#include "services/saved_games/FolderSavedGames.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/storage/RecordJson.h"
#include "engine/storage/SaveFile.h"

#include <filesystem>

namespace fc::services {
namespace {

constexpr std::string_view kSuffix = ".slot";

/// What a version says of itself, on the first line of its file; its bytes follow.
struct Version {
    DateTime committed;
    /// Seconds of play that the version stands for; a commit that gives none counts as 0.
    double playTime = 0;
    std::string description;
};
FC_RECORD(Version, committed, playTime, description)

struct Found {
    std::string path;
    Version version;
    // All that follows the first newline, so the save may hold newlines of its own.
    std::string bytes;
};

// The name becomes part of a path, so a separator in it would lead out of the folder. The limit of
// 100 counts bytes, not letters.
bool IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= 100 && name.find_first_of("/\\") == std::string_view::npos && name != "." &&
           name != "..";
}

// Empty if no text had a first line that reads as a Version, so a damaged copy is passed over and
// does not fail the whole Open.
std::optional<Found> ReadVersion(const std::string& path, Disk& disk) {
    std::optional<Found> found;
    SaveFile(path, disk).Load([&](const std::string& text) {
        const std::size_t end = text.find('\n');
        Version version;
        if (end == std::string::npos || !FromJson(ParseJson(std::string_view(text).substr(0, end)), version))
            return false;
        found = Found{path, version, text.substr(end + 1)};
        return true;
    });
    return found;
}

/// The files that hold versions of the slot: its own, and the copies that a syncing tool made of it.
std::vector<std::string> VersionFiles(const std::string& folder, std::string_view name, std::error_code& error) {
    std::vector<std::string> paths;
    // If the folder cannot be listed, error is set and the loop runs zero times; the caller has to
    // look at error to tell that from a slot without files.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        // The character after the name keeps other slots out: for "career", "career (1).slot"
        // counts and "career2.slot" does not. The size is tested first so that the index stays in
        // range.
        const bool ofSlot = file.starts_with(name) && file.size() > name.size() &&
                            (file[name.size()] == '.' || file[name.size()] == ' ' || file[name.size()] == '_');
        if (ofSlot && file.ends_with(kSuffix) && entry.is_regular_file())
            paths.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes the choice between equal versions repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace

// The disk is held by reference and must outlive this object.
FolderSavedGames::FolderSavedGames(std::string folder, Disk& disk) : folder(std::move(folder)), disk(disk) {}

void FolderSavedGames::Open(std::string_view name, Opened done) {
    SavedGameSlot slot{std::string(name), {}, {}};
    // Moves done away, so it can answer just once; each path through Open ends with it.
    auto answer = [this, &done](SavedGameRequestStatus status, SavedGameSlot slot) {
        mainThread.Post([done = std::move(done), status, slot = std::move(slot)] { done(status, slot); });
    };
    if (!IsValidName(name))
        return answer(SavedGameRequestStatus::BadInputError, std::move(slot));
    if (const std::error_code error = disk.CreateFolders(folder)) {
        Log::Warning("Cannot make the saved-games folder {}: {}", folder, error.message());
        return answer(SavedGameRequestStatus::InternalError, std::move(slot));
    }

    std::error_code error;
    std::optional<Found> best;
    for (const std::string& path : VersionFiles(folder, name, error)) {
        std::optional<Found> found = ReadVersion(path, disk);
        if (!found)
            continue;
        // Play time decides first and the commit time breaks ties: of two versions at 0 seconds,
        // the later commit wins. On a full tie the first path stays, as only a greater rank
        // replaces it.
        const auto rank = [](const Found& f) { return std::pair(f.version.playTime, f.version.committed); };
        if (!best || rank(*found) > rank(*best))
            best = std::move(found);
    }
    if (error) {
        Log::Warning("Cannot list the saved-games folder {}: {}", folder, error.message());
        return answer(SavedGameRequestStatus::InternalError, std::move(slot));
    }
    if (best) {
        slot.description = best->version.description;
        slot.bytes = std::move(best->bytes);
    }
    answer(SavedGameRequestStatus::Success, std::move(slot));
}

void FolderSavedGames::ReadBinaryData(const SavedGameSlot& slot, Read done) {
    mainThread.Post([done = std::move(done), bytes = slot.bytes] { done(SavedGameRequestStatus::Success, bytes); });
}

void FolderSavedGames::CommitUpdate(const SavedGameSlot& slot, std::string bytes, Written done) {
    SavedGameRequestStatus status = SavedGameRequestStatus::Success;
    if (!IsValidName(slot.name)) {
        status = SavedGameRequestStatus::BadInputError;
    } else {
        const std::string path = folder + "/" + slot.name + std::string(kSuffix);
        // Commits from here carry a play time of 0, so among themselves the newest wins.
        const Version version{WallClock::Now(), 0, slot.description};
        const SaveResult saved = SaveFile(path, disk).Save(JsonText(ToJson(version)) + "\n" + bytes);
        if (saved) {
            // The commit settles any conflict: the other versions go.
            std::error_code error;
            // Reached only after a successful save, so a failed one leaves the other copies where
            // they were.
            for (const std::string& other : VersionFiles(folder, slot.name, error))
                if (other != path)
                    disk.Remove(other);
        } else {
            Log::Warning("{}", saved.message);
            status = SavedGameRequestStatus::InternalError;
        }
    }
    SavedGameSlot written{slot.name, slot.description, std::move(bytes)};
    mainThread.Post([done = std::move(done), status, written = std::move(written)] { done(status, written); });
}

} // namespace fc::services
