/*
 * Saves files, batches, records and preferences, breaks the storage on purpose, and checks what a
 * later load returns. A disk that fails at a chosen operation is passed to the save, while the
 * check afterwards reads through the real disk, as the next run of the game would. Several tests
 * repeat a save with the failure one operation later each time, until the save gets through, so
 * that each step is hit once. Fresh paths per round keep one round's leftovers out of the next.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordJson.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveHealth.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using StorageTest = EngineTest;

/// Fails one operation, as a full disk would, or every one from there on, as a power cut would.
class FailingDisk : public Disk {
public:
    FailingDisk(int failAt, bool forGood) : countdown(failAt), forGood(forGood) {}

    std::error_code Read(const std::string& path, std::string& bytes) override {
        return Fails() ? kFull : Disk::Read(path, bytes);
    }
    std::error_code CreateFolders(const std::string& folder) override {
        return Fails() ? kFull : Disk::CreateFolders(folder);
    }
    std::error_code Write(const std::string& path, std::string_view bytes) override {
        if (!Fails())
            return Disk::Write(path, bytes);
        // Half the bytes still reach the file, so the code under test has to cope with a torn copy
        // and not merely with an absent one.
        Disk::Write(path, bytes.substr(0, bytes.size() / 2));
        return kFull;
    }
    std::error_code Sync(const std::string& path) override { return Fails() ? kFull : Disk::Sync(path); }
    std::error_code Rename(const std::string& from, const std::string& to) override {
        return Fails() ? kFull : Disk::Rename(from, to);
    }
    std::error_code Remove(const std::string& path) override { return Fails() ? kFull : Disk::Remove(path); }

    bool HasFailed() const { return countdown < 0; }

private:
    // Each operation counts down, even one that succeeds. With failAt 2, operations 0 and 1 pass,
    // and the next finds 0, fails and leaves -1. From then on the first test is false, so later
    // operations fail only if forGood is set. The decrement must come first, because HasFailed
    // reads its result.
    bool Fails() { return countdown-- == 0 || (forGood && HasFailed()); }

    const std::error_code kFull = std::make_error_code(std::errc::no_space_on_device);
    int countdown;
    bool forGood;
};

std::string Loaded(const std::string& path) {
    std::string loaded;
    // The callback keeps the text and turns down an empty one. A failed load comes back as the
    // name of its code, so tests can compare both outcomes as strings.
    const SaveResult result = SaveFile(path).Load([&](const std::string& text) { return !(loaded = text).empty(); });
    return result ? loaded : EnumName(result.code);
}

TEST_F(StorageTest, AFailureAtAnyOperationLeavesTheOldRecordOrTheNew) {
    for (const bool forGood : {false, true}) {
        int failAt = 0;
        // Ends with the first save that succeeds, when failAt lies past the last operation.
        for (bool failed = true; failed; ++failAt) {
            const std::string path = Paths::Persistent(fmt::format("Save{}{}", forGood, failAt));
            // Two saves leave "old" in place with "oldest" behind it, so falling back one copy too
            // far would show.
            SaveFile(path).Save("oldest");
            SaveFile(path).Save("old");
            FailingDisk disk(failAt, forGood);
            failed = !SaveFile(path, disk).Save("new");
            EXPECT_EQ(failed, disk.HasFailed());
            const std::string loaded = Loaded(path);
            // A save that reports failure may still have put the new copy in place, so "new" is
            // right in either case. Without a failure nothing else is.
            EXPECT_TRUE(loaded == "new" || (failed && loaded == "old")) << "operation " << failAt << ": " << loaded;
        }
        // Guards against a loop that ends too soon. A save of 6 operations first succeeds at
        // failAt 6, and the increment then makes it 7.
        EXPECT_GT(failAt, 6);
    }
}

TEST_F(StorageTest, ASaveCutOffBeforeItsNewCopyIsRenamedInComesBackNew) {
    // Folders, write, sync, read the old copy, move it aside: the game dies at the next operation, the rename.
    constexpr int kRenameIntoPlace = 5;
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "over a damaged copy" : "over a whole copy");
        const std::string path = Paths::Persistent(fmt::format("Cut{}", damaged));
        SaveFile(path).Save("oldest");
        SaveFile(path).Save("old");
        if (damaged)
            Disk::Real().Write(path, "rubbish");
        FailingDisk disk(kRenameIntoPlace, true);
        EXPECT_FALSE(SaveFile(path, disk).Save("new"));
        // The old copy is already moved away and the new one not yet renamed, so the load below
        // has to find the new text elsewhere.
        EXPECT_FALSE(Disk::Exists(path));
        Log::SetThreshold(Log::Level::Error);
        EXPECT_EQ(Loaded(path), "new");
        // The first load may change files while it recovers, so a second one has to give the same
        // answer.
        EXPECT_EQ(Loaded(path), "new") << "and stays so";
        SaveFile(path).Save("newest");
        EXPECT_EQ(Loaded(path), "newest");
    }
}

TEST_F(StorageTest, AFailedSaveIsTroubleWithItsReasonUntilThatFileSavesAgain) {
    struct Case {
        std::errc error;
        SaveTrouble trouble;
    };
    for (const Case each :
         {Case{std::errc::no_space_on_device, SaveTrouble::DiskFull},
          Case{std::errc::read_only_file_system, SaveTrouble::ReadOnly},
          Case{std::errc::permission_denied, SaveTrouble::ReadOnly}, Case{std::errc::io_error, SaveTrouble::Other}})
        EXPECT_EQ(SaveHealth::TroubleOf(std::make_error_code(each.error)), each.trouble) << EnumName(each.trouble);

    const std::string a = Paths::Persistent("A"), b = Paths::Persistent("B");
    EXPECT_EQ(SaveHealth::Trouble(), SaveTrouble::None);
    // Operation 0 makes the folders, so failing at 1 hits the write.
    FailingDisk full(1, false);
    EXPECT_FALSE(SaveFile(a, full).Save("new"));
    EXPECT_EQ(SaveHealth::Trouble(), SaveTrouble::DiskFull);
    EXPECT_TRUE(SaveFile(b).Save("new"));
    EXPECT_EQ(SaveHealth::Trouble(), SaveTrouble::DiskFull) << "another file's save mends nothing";
    {
        FailingDisk fullAtTheJournal(6, false);
        // The batch and the save share one disk, so its count runs on from the staged save into
        // the commit.
        SaveBatch batch(Paths::Persistent("Journal"), fullAtTheJournal);
        SaveFile(a, fullAtTheJournal).Save("newer");
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(SaveHealth::Trouble(), SaveTrouble::DiskFull) << "a batch that did not land is no save";
    {
        SaveBatch batch(Paths::Persistent("Journal"));
        SaveFile(a).Save("newest");
        EXPECT_TRUE(batch.Commit());
    }
    // The trouble belonged to file A, and a committed batch that holds A clears it just as a plain
    // save would.
    EXPECT_EQ(SaveHealth::Trouble(), SaveTrouble::None);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndThePreviousCopyServes) {
    const std::string path = Paths::Persistent("Save");
    EXPECT_EQ(Loaded(path), "NotFound");
    SaveFile(path).Save("old");
    SaveFile(path).Save("new");
    std::string whole;
    Disk::Real().Read(path, whole);

    Log::SetThreshold(Log::Level::Error);
    // Tries one changed bit in each byte and a cut at each length, from an empty file up to one
    // byte short.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        flipped[at] ^= 4;
        for (const std::string& damaged : {flipped, whole.substr(0, at)}) {
            Disk::Real().Write(path, damaged);
            EXPECT_EQ(Loaded(path), "old") << "byte " << at;
        }
    }
    // Each load of a damaged file sets aside one more numbered copy. With two kinds of damage per
    // byte, a file of 30 bytes would end at 60.
    EXPECT_TRUE(Disk::Exists(fmt::format("{}.damaged-{}", path, 2 * whole.size())));

    // Saving over damage must not make the damage the backup.
    Disk::Real().Write(path, "rubbish");
    SaveFile(path).Save("newest");
    Disk::Real().Remove(path);
    // With the main file gone, only the backup can answer. It is still "old", so the rubbish did
    // not replace it.
    EXPECT_EQ(Loaded(path), "old");
    Disk::Real().Write(path + ".bak", "rubbish");
    // Damage without a usable backup reads as an error and not as NotFound, so it cannot be taken
    // for a first run.
    EXPECT_EQ(Loaded(path), "Error");
}

/// What the three files of a batch hold now, after the next run has recovered.
std::string Files(const std::vector<std::string>& paths) {
    std::string contents;
    for (const std::string& path : paths)
        contents += Loaded(path) + " ";
    return contents;
}

TEST_F(StorageTest, ABatchLandsWholeOrNotAtAllWhateverOperationFails) {
    const std::string journal = Paths::Persistent("Journal");
    for (const bool forGood : {false, true}) {
        int failAt = 0;
        for (bool failed = true; failed; ++failAt) {
            const std::vector<std::string> paths{Paths::Persistent(fmt::format("A{}{}", forGood, failAt)),
                                                 Paths::Persistent(fmt::format("B{}{}", forGood, failAt)),
                                                 Paths::Persistent(fmt::format("sub/C{}{}", forGood, failAt))};
            for (const std::string& path : paths)
                SaveFile(path).Save("old");
            FailingDisk disk(failAt, forGood);
            {
                // The block ends the batch before recovery. While it is open, saves are staged in
                // it and loads read the staged text.
                SaveBatch batch(journal, disk);
                for (const std::string& path : paths)
                    SaveFile(path, disk).Save("new");
                failed = !batch.Commit();
            }
            // Only the last sync, after which the journal is gone, may fail unnoticed.
            EXPECT_TRUE(!failed || disk.HasFailed());
            // The process dies here, and the next run finishes what was committed before it reads anything.
            EXPECT_TRUE(SaveBatch::Recover(journal));
            const std::string files = Files(paths);
            // A failed commit may still come out all new, if the journal was complete and recovery
            // finished the work. A mixture is wrong in either case.
            EXPECT_TRUE(files == "new new new " || (failed && files == "old old old "))
                << (forGood ? "power cut" : "one failure") << " at operation " << failAt << ": " << files;
            // The rounds share one journal path, so a journal left behind would be replayed in the
            // next round.
            EXPECT_FALSE(Disk::Exists(journal));
        }
        // As with a single save, this makes sure that the loop went through at least 12 operations
        // before a commit succeeded.
        EXPECT_GT(failAt, 12);
    }
}

TEST_F(StorageTest, ABatchReadsItsOwnSavesAndOneNotCommittedChangesNothingAndALaterSaveOutranksAnUnfinishedOne) {
    const std::string journal = Paths::Persistent("Journal"), path = Paths::Persistent("Record");
    SaveFile(path).Save("old");
    {
        SaveBatch batch(journal);
        SaveFile(path).Save("staged");
        EXPECT_EQ(Loaded(path), "staged");
        // A file the batch does not hold is still looked up on the disk.
        EXPECT_EQ(Files({Paths::Persistent("Other")}), "NotFound ");
        // A batch within it joins it, and its commit waits for the outer one's.
        SaveBatch inner(journal);
        SaveFile(path).Save("inner");
        EXPECT_TRUE(inner.Commit());
        EXPECT_FALSE(Disk::Exists(journal));
    }
    // The outer batch ended without a commit, which discards the inner batch's save too, although
    // its own commit returned true.
    EXPECT_EQ(Loaded(path), "old");
    EXPECT_FALSE(Disk::Exists(path + ".batch"));

    // The journal is down but a copy cannot be put in place, and the game goes on saving the record in the old way.
    bool unfinished = false;
    // Searches for the failure that leaves the journal behind, since its position depends on how
    // many operations staging takes. The limit of 40 stops the search if there is none.
    for (int failAt = 0; !unfinished && failAt < 40; ++failAt) {
        FailingDisk disk(failAt, false);
        {
            SaveBatch batch(journal, disk);
            SaveFile(path, disk).Save(fmt::format("batched {}", failAt));
            unfinished = !batch.Commit() && Disk::Exists(journal);
        }
        if (!unfinished)
            continue;
        // Recovery now finds a journal older than this save and must not put the batched text back
        // over it.
        SaveFile(path).Save("newer");
        EXPECT_TRUE(SaveBatch::Recover(journal));
        EXPECT_EQ(Loaded(path), "newer");
    }
    // Without this the test would pass with the checks above never reached.
    EXPECT_TRUE(unfinished);
}

FC_ENUM(Town, Port, Capital);
struct Shift {
    DateTime start;
    bool paid = true;
};
FC_RECORD(Shift, start, paid)
struct Driver {
    // Defaults other than zero let a test tell a field that kept its value from one that was
    // cleared.
    int money = 5;
    float fuel = 1;
    Town town = Town::Capital;
    std::vector<Town> visited;
    std::array<int, 2> stars{1, 2};
    std::map<std::string, Shift> shifts;
    std::optional<std::string> name;
};
FC_RECORD(Driver, money, fuel, town, visited, stars, shifts, name)

TEST_F(StorageTest, RecordsAndPreferencesComeBackAfterARestart) {
    // Each field differs from its default, so one that is not saved or not read shows up in the
    // comparison.
    const Driver saved{-7, 0.3f, Town::Port, {Town::Capital}, {4, 5}, {{"night", {{86400}, false}}}, "Ана"};
    EXPECT_TRUE(SaveRecord("/Driver", saved));
    Preferences::SetInt("Runs", 3);
    // Drops what is held in memory, so the values below have to come from storage.
    RestartEngine();
    Driver loaded;
    EXPECT_TRUE(LoadRecord("/Driver", loaded));
    // The structs define no comparison of their own, so their JSON is compared.
    EXPECT_EQ(ToJson(loaded), ToJson(saved));
    EXPECT_TRUE(FromJson(ToJson(saved), loaded));
    EXPECT_EQ(Preferences::GetInt("Runs"), 3);
    // The key exists but holds a number, so asking for a string gives the fallback.
    EXPECT_EQ(Preferences::GetString("Runs", "absent"), "absent");
}

TEST_F(StorageTest, BadFieldsKeepTheirFreshValuesAndTheRestIsRead) {
    Driver driver;
    EXPECT_FALSE(FromJson(ParseJson(R"({"money": 9000000000, "fuel": 1e300, "town": 9, "visited": [0, 7, 1],
                                        "stars": ["x", 8, 9], "shifts": {"a": {"start": "soon"}}, "name": 4})"),
                          driver));
    // The numbers too large for their types, the unknown town 9 and the numeric name leave the
    // defaults. In visited the unknown 7 is dropped and its neighbours stay. In stars the bad
    // first entry keeps 1, the second becomes 8 and the surplus 9 is ignored. The shift with an
    // unreadable start is left out altogether.
    EXPECT_EQ(ToJson(driver), ToJson(Driver{.visited = {Town::Port, Town::Capital}, .stars = {1, 8}}));
    // Nesting this deep could exhaust the stack of a recursive reader, so the parser has to refuse
    // it.
    EXPECT_TRUE(ParseJson(std::string(100000, '[') + std::string(100000, ']')).is_discarded());
}

} // namespace
} // namespace fc
