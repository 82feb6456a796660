/*
 * Tests a store that keeps each saved game as a `.slot` file in a folder, with answers given
 * through callbacks in a later frame. The helpers send a request, run one frame and return what
 * came, so tests read as plain calls. PlaceVersion writes files behind the store's back, to
 * imitate copies from other machines. The tests go through round trips, bad names, rival copies, a
 * damaged file and a folder that cannot be made.
 */
#include "services/saved_games/FolderSavedGames.h"

#include "engine/storage/SaveFile.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace fc::services {
namespace {

using Request = SavedGameRequestStatus;

class SavedGamesTest : public EngineTest {
protected:
    /// Opens the slot and gives what the answer brought.
    std::pair<Request, std::string> OpenSlot(std::string_view name = "progress") {
        // The callback writes into this local, so the answer has to come in the frame run below,
        // before the function returns. If none comes, the fallback differs from the Success that
        // the tests expect.
        std::optional<std::pair<Request, std::string>> answer;
        slots.Open(name, [&](Request status, SavedGameSlot slot) { answer.emplace(status, slot.bytes); });
        EXPECT_FALSE(answer) << "answers come in a later frame";
        RunFrames(1);
        return answer.value_or(std::pair(Request::InternalError, "no answer"));
    }

    Request Commit(std::string bytes, std::string_view name = "progress") {
        std::optional<Request> answer;
        slots.CommitUpdate({std::string(name), "", {}}, std::move(bytes),
                           [&](Request status, SavedGameSlot) { answer = status; });
        RunFrames(1);
        return answer.value_or(Request::InternalError);
    }

    /// A version as a syncing tool would leave it beside the slot: a copy from another machine.
    void PlaceVersion(const std::string& file, const char* committed, double playTime, std::string_view bytes) {
        // The file is one line of JSON, a line break, then the raw bytes. The doubled braces are
        // how fmt writes a single one.
        const std::string header =
            fmt::format(R"({{"committed": "{}", "playTime": {}, "description": ""}})", committed, playTime);
        // Goes directly into the folder, not into the "saves" below it that `slots` uses, so it is
        // seen by a store opened on the folder itself.
        ASSERT_TRUE(SaveFile(folder.Path() + "/" + file).Save(header + "\n" + std::string(bytes)));
    }

    // Must stand before `slots`, whose initialiser asks it for the path.
    TempFolder folder;
    FolderSavedGames slots{folder.Path() + "/saves"};
};

TEST_F(SavedGamesTest, ACommitIsReadBackAndAnUntouchedSlotIsEmpty) {
    EXPECT_EQ(OpenSlot(), std::pair(Request::Success, std::string()));
    EXPECT_EQ(Commit("first"), Request::Success);
    // The length is given because the text holds a zero byte: 6 letters, a line break, the zero
    // and 5 letters make 13. Without it the string would end after 7. The line break shows that
    // the data may contain the mark that ends the header.
    EXPECT_EQ(Commit(std::string("second\n\0bytes", 13)), Request::Success);
    EXPECT_EQ(OpenSlot(), std::pair(Request::Success, std::string("second\n\0bytes", 13)));
    EXPECT_EQ(OpenSlot("other"), std::pair(Request::Success, std::string()));

    // An empty name, or one that would lead out of the folder or into another, is refused with an
    // error of its own.
    for (const char* name : {"", "../escape", "a/b", ".."})
        EXPECT_EQ(OpenSlot(name).first, Request::BadInputError) << name;
}

TEST_F(SavedGamesTest, ConflictingCopiesGoToTheLongestPlayThenTheNewestCommit) {
    FolderSavedGames shared{folder.Path()};
    struct Version {
        const char* file;
        const char* committed;
        double playTime;
        const char* bytes;
    };
    struct Case {
        std::vector<Version> versions;
        const char* winner;
    };
    // The first two cases have equal play time and swap which file is newer, so neither the plain
    // name nor the copy can win by its name. In the third, 500 of play beats 10 despite the
    // earlier commit.
    const Case cases[] = {
        {{{"progress.slot", "2026-12-01T10:00:00Z", 0, "older"},
          {"progress.sync-conflict-1.slot", "2026-12-02T10:00:00Z", 0, "newer"}},
         "newer"},
        {{{"progress.slot", "2026-12-02T10:00:00Z", 0, "newer"},
          {"progress (conflicted copy).slot", "2026-12-01T10:00:00Z", 0, "older"}},
         "newer"},
        {{{"progress.slot", "2026-12-02T10:00:00Z", 10, "newer"},
          {"progress_2.slot", "2026-12-01T10:00:00Z", 500, "longer"}},
         "longer"},
        // Another slot whose name begins the same is no copy of this one.
        {{{"progress.slot", "2026-12-01T10:00:00Z", 0, "mine"}, {"progressive.slot", "2026-12-05T10:00:00Z", 9, "x"}},
         "mine"},
    };
    for (const Case& test : cases) {
        // Clears what the case before left. The files of the last case stay, and the commit below
        // relies on them.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        for (const Version& version : test.versions)
            PlaceVersion(version.file, version.committed, version.playTime, version.bytes);
        std::optional<std::string> opened;
        shared.Open("progress", [&](Request, SavedGameSlot slot) { opened = slot.bytes; });
        RunFrames(1);
        EXPECT_EQ(opened, test.winner);
    }

    // A commit settles the conflict: the copies of this slot go, and only they.
    PlaceVersion("progress.sync-conflict-9.slot", "2026-12-03T10:00:00Z", 0, "copy");
    std::optional<Request> written;
    shared.CommitUpdate({"progress", "", {}}, "settled", [&](Request status, SavedGameSlot) { written = status; });
    RunFrames(1);
    EXPECT_EQ(written, Request::Success);
    // progressive.slot comes from the last case: it must outlive the commit, though its name
    // begins the same.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/progress.slot"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/progress.sync-conflict-9.slot"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/progressive.slot"));
}

TEST_F(SavedGamesTest, ADamagedCopyGivesWayToTheLastGoodOne) {
    // Two commits are needed, so that there is an earlier one to fall back on.
    EXPECT_EQ(Commit("good"), Request::Success);
    EXPECT_EQ(Commit("better"), Request::Success);
    const std::string path = folder.Path() + "/saves/progress.slot";
    std::string bytes;
    ASSERT_FALSE(Disk::Real().Read(path, bytes));
    // Flipping bits with a mask other than zero surely changes the byte, whatever it was.
    bytes[bytes.size() - 2] ^= 0x55;
    ASSERT_FALSE(Disk::Real().Write(path, bytes));
    // The fallback is reported as a plain Success with the earlier content, not as an error.
    EXPECT_EQ(OpenSlot(), std::pair(Request::Success, std::string("good")));
}

TEST_F(SavedGamesTest, AFolderThatCannotBeMadeIsAnInternalError) {
    // A file takes the place of the parent folder, so "saves" cannot be created under it.
    ASSERT_FALSE(Disk::Real().Write(folder.Path() + "/file", "not a folder"));
    FolderSavedGames blocked{folder.Path() + "/file/saves"};
    // Separate optionals instead of the helpers, whose fallback is the same InternalError: here a
    // missing answer stays empty and fails the test.
    std::optional<Request> opened, written;
    blocked.Open("progress", [&](Request status, SavedGameSlot) { opened = status; });
    blocked.CommitUpdate({"progress", "", {}}, "x", [&](Request status, SavedGameSlot) { written = status; });
    RunFrames(1);
    EXPECT_EQ(opened, Request::InternalError);
    EXPECT_EQ(written, Request::InternalError);
}

} // namespace
} // namespace fc::services
