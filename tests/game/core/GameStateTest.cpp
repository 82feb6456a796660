/*
 * Runs the game on files in a data folder, changes its state through the status tracker and the
 * settings manager, starts it again and checks what came back. The storage tests spoil or block
 * files and expect the previous save, or a default for a value that makes no sense. Order matters
 * there: two saves must precede the damage, because the first becomes the older copy that a start
 * falls back on. Other tests cover sales, a second root object, desktop reminders and a root
 * placed straight in a scene. The last one needs no running game and checks at which level a city
 * comes free.
 */
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordJson.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/NotificationManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/CityProperties.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/menus/SaveTroubleNotice.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>

namespace fc {
namespace {

namespace fs = std::filesystem;

class GameStateTest : public GameTest {
protected:
    // Saves with false, which leaves an unchanged record unwritten, so the amount has to differ
    // from the last saved one for the file to be replaced.
    void SaveMoney(int money) {
        Status().SetTotalMoney(money);
        Status().SaveGameStatus(false);
    }

    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string, not as an error.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Replaces whatever the file held. The stream is a temporary, so it is flushed and closed at
    // the end of the statement and the next line can already read the bytes.
    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    /// A whole save file, checksum and all, that holds the text.
    static std::string SaveFileBytes(std::string_view text) {
        // The text goes through SaveFile itself, so the checksum matches whatever the text says.
        // That lets a test get past the damage check and reach the code that interprets the
        // contents.
        const std::string path = Paths::Persistent("Scratch");
        SaveFile(path).Save(text);
        std::string bytes = ReadBytes(path);
        // The scratch file shares the folder with the real saves, so it is removed before a test
        // lists or loads that folder.
        fs::remove(path);
        return bytes;
    }

    // The reverse of SaveFileBytes: puts the bytes in a scratch file and lets SaveFile take the
    // text out again.
    static std::string UnpackedText(const std::string& bytes) {
        const std::string path = Paths::Persistent("Scratch");
        WriteBytes(path, bytes);
        std::string text;
        // The callback stores the text and judges it in one expression: an empty text is reported
        // as not accepted.
        SaveFile(path).Load([&](const std::string& read) { return !(text = read).empty(); });
        fs::remove(path);
        return text;
    }

    // Compares contents as well as names, so a leftover from an earlier case does not count as
    // this one. The extension only has to begin with ".damaged", which admits names that carry
    // something after it, such as a number.
    bool IsSetAside(const std::string& bytes) const {
        for (const auto& entry : fs::directory_iterator(dataFolder.Path()))
            if (entry.path().extension().string().starts_with(".damaged") && ReadBytes(entry.path()) == bytes)
                return true;
        return false;
    }
};

TEST_F(GameStateTest, AFirstStartWritesItsFilesAndTheNextOneFindsThem) {
    StartGame();
    EXPECT_EQ(Status().TotalMoney(), 5000);
    EXPECT_EQ(Status().GetOnewdCitiesList(), std::vector{GameCities::Miami});
    EXPECT_TRUE(Game().SettingsManager().autoSet);
    EXPECT_TRUE(fs::exists(Paths::Persistent("GameTaxi")));

    // The values differ from those of a new player, so a record that silently fell back to its
    // defaults would not match after the restart.
    Status().UnlockLevel(GameCities::NewYork);
    Status().SetTotalCoins(-5);
    Status().SetPlayerName("Zoë");
    Status().SetFirstRateUsPopup(false);
    Status().ChangeLifetimeChallangeState(ChallengesLifetimeEnum::LuxuryBoss, ChallengeState::Claimed);
    Game().SettingsManager().SetMetric(Metrics::Imperial);
    // A negative amount of money is stored as 0, whereas the negative coins set above come back as
    // -5. This call also writes the changes made so far.
    SaveMoney(-5);
    RunFor(21);
    // Taken after the last change and compared as a whole after the restart, so a field that is
    // not written or not read shows up without a check of its own.
    const Json player = ToJson(Status().GetUserSavedProperties());

    RestartGame();
    EXPECT_EQ(ToJson(Status().GetUserSavedProperties()), player);
    EXPECT_EQ(Status().TotalMoney(), 0);
    EXPECT_EQ(Status().TotalCoins(), -5);
    EXPECT_EQ(Status().SessionCount(), 2);
    EXPECT_EQ(Status().NumberOfGameEntries(), 2);
    EXPECT_NEAR(Status().PlayTime(), 21, 0.2) << "the second since the last count is counted as the game closes";
    EXPECT_FALSE(Status().FirstRateUsPopup());
    // True on the very first start and false once a settings record has been found, which makes it
    // a sign of whether the file was accepted.
    EXPECT_FALSE(Game().SettingsManager().autoSet);
    EXPECT_EQ(Game().SettingsManager().Metric(), Metrics::Imperial);
}

TEST_F(GameStateTest, ADamagedFileLosesOnlyTheLastSaveAndIsKept) {
    // The cases range from an empty file to a single changed bit, at the start and in the middle.
    // The last ones keep the length, so a check of the size alone would not notice them.
    const std::pair<const char*, void (*)(std::string&)> damages[] = {
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"halved", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one byte short", [](std::string& bytes) { bytes.pop_back(); }},
        {"first bit flipped", [](std::string& bytes) { bytes.front() ^= 1; }},
        {"middle bit flipped", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 4; }},
    };
    StartGame();
    int money = 100;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The first save holds the expected amount and the second pushes it into the older copy.
        // In the first pass 101 is saved, then 999; with the 999 file damaged, the restart must
        // bring back 101. The next pass uses 102, so a result left over from the pass before
        // cannot satisfy the check.
        SaveMoney(++money);
        SaveMoney(999);
        for (const char* file : {"GameTaxi", "PlayerTaxi"}) {
            std::string bytes = ReadBytes(Paths::Persistent(file));
            damage(bytes);
            WriteBytes(Paths::Persistent(file), bytes);
        }
        const std::string damaged = ReadBytes(Paths::Persistent("PlayerTaxi"));

        RestartGame();
        EXPECT_EQ(Status().TotalMoney(), money);
        // A settings record treated as missing would set this to true again, as on a first start.
        EXPECT_FALSE(Game().SettingsManager().autoSet);
        // The forced save puts a new file in the place of the damaged one. Only after that does
        // finding the old bytes prove that they were kept and not overwritten.
        Status().SaveGameStatus(true);
        EXPECT_TRUE(IsSetAside(damaged));
    }
}

/// Two rounds of saves of every record; then each file in turn is damaged and the game started on the folder.
TEST_F(GameStateTest, NoDamagedFileStopsTheStartOrCostsMoreThanItsLastSave) {
    // What one round writes into the different records. The two rounds use different numbers, so a
    // value read back tells which save it came from: 202 is the latest, 101 the one before. The
    // tilts 0.25 and 0.5 are exact in binary and can be compared with ==.
    struct Round {
        int money;
        CarName car;
        float tilt;
    };
    const Round rounds[] = {{101, CarName::AudiA8, 0.25f}, {202, CarName::BMWE30, 0.5f}};
    StartGame();
    for (const Round& round : rounds) {
        SaveMoney(round.money);
        CarDealer::BuyCar(round.car);
        // Bought once in each round, so the level is 1 in the older copy and 2 in the latest.
        CarUpgradesManager::BuyUpgrade(CarName::CrownVicTaxi, false, CarUpgradesTypes::ECU);
        Game().SettingsManager().SetTiltSensitivity(round.tilt);
        Game().SettingsManager().Save();
        Preferences::SetInt("Round", round.money);
    }
    // Stops the game before the folder is copied into memory, so the snapshot holds finished files
    // and nothing writes to them meanwhile.
    RestartEngine();
    std::map<fs::path, std::string> saved;
    for (const auto& entry : fs::directory_iterator(dataFolder.Path()))
        saved[entry.path()] = ReadBytes(entry.path());

    // The first two cases spoil the bytes, so the checksum no longer fits. The other three are
    // written with a valid checksum and are wrong only in their contents: a list or a number where
    // an object belongs, or an object whose fields have the wrong types.
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"truncated", [](std::string& bytes) { bytes.resize(bytes.size() * 2 / 3); }},
        {"bit-flipped", [](std::string& bytes) { bytes[bytes.size() * 3 / 4] ^= 16; }},
        {"a list", [](std::string& bytes) { bytes = SaveFileBytes("[5000, true]"); }},
        {"a number", [](std::string& bytes) { bytes = SaveFileBytes("5000"); }},
        {"wrongly typed fields",
         [](std::string& bytes) {
             // Swaps the type of each top-level field: a string becomes the number 7, and anything
             // else, including lists and objects, becomes the string "7". The keys stay, so the
             // record still looks complete.
             Json record = ParseJson(UnpackedText(bytes));
             for (auto& [key, value] : record.items())
                 value = value.is_string() ? Json(7) : Json("7");
             bytes = SaveFileBytes(JsonText(record));
         }},
    };
    for (const auto& [path, bytes] : saved) {
        if (path.extension() == ".bak")
            continue;
        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE(path.filename().string() + " " + name);
            // The cases that build new contents make sense only for files in the save format. A
            // file without this mark, such as one from another store, gets just the two kinds of
            // damage to its bytes.
            const bool isSave = bytes.starts_with("FARECREST");
            if (!isSave && std::string_view(name) != "truncated" && std::string_view(name) != "bit-flipped")
                continue;
            // The game started for the previous case may have rewritten or replaced files, so the
            // whole snapshot is put back and exactly one file differs from it.
            for (const auto& [each, original] : saved)
                WriteBytes(each, original);
            std::string damaged = bytes;
            damage(damaged);
            WriteBytes(path, damaged);

            StartGame();
            // Wrongly typed fields pass the checksum and form an object, so the file is accepted
            // and the fields fall back one by one. The result is then a default and not the older
            // copy.
            const bool fieldsOnly = std::string_view(name) == "wrongly typed fields";
            const bool hit = path.filename() == "PlayerTaxi";
            // Damage to another file must leave the money at 202. If PlayerTaxi itself is hit, the
            // older copy gives 101, and wrongly typed fields give the 5000 of a new player.
            EXPECT_TRUE(Status().TotalMoney() == 202 || (hit && Status().TotalMoney() == (fieldsOnly ? 5000 : 101)))
                << Status().TotalMoney();
            // This car was bought in the first round, so the older copy of Cars lists it too. Only
            // wrongly typed fields in that file may lose it.
            EXPECT_TRUE(CarDealer::IsCarOwned(CarName::AudiA8) || (fieldsOnly && path.filename() == "Cars"));
            const int ecu = CarUpgradesManager::GetUpgrades(CarName::CrownVicTaxi, false).UpgradesLevels[0].Level;
            // Level 2 is the latest save, 1 the older copy and 0 a record whose fields were all
            // refused.
            EXPECT_TRUE(ecu == 2 || (path.filename() == "CarsUpgrades" && ecu == (fieldsOnly ? 0 : 1))) << ecu;
            const float tilt = Game().SettingsManager().TiltSensitivity();
            // For wrongly typed settings any tilt is accepted here; the case only has to start.
            EXPECT_TRUE(tilt == 0.5f || (path.filename() == "GameTaxi" && (tilt == 0.25f || fieldsOnly))) << tilt;
            const int round = Preferences::GetInt("Round");
            EXPECT_TRUE(round == 202 || (path.filename() == "Preferences" && (round == 101 || fieldsOnly))) << round;
            // Ends this game before the next case overwrites the files under it.
            RestartEngine();
        }
    }
}

TEST_F(GameStateTest, ImpossibleValuesStartAfreshAndTheRestIsKept) {
    // Each field is either usable or impossible in its own way: wrong type, below zero, outside an
    // enum, too large for a float, or a date that cannot be read. They share one record, which
    // shows that a bad field does not drag its neighbours down.
    SaveJson("PlayerTaxi", ParseJson(R"({"totalMoney": "rich", "totalCoins": 77, "totalXp": -4, "currentCity": 9,
        "citiesUnlock": [2, 44], "radioVolume": 1e300, "uberRating": 11, "showOneTime": 3,
        "timeHolder": [{"timeName": "Shift", "time": "yesterday"}],
        "lifetimeChallenges": {"lifetimeChallenges": [{"challengeName": 7, "numberDone": 3, "completed": 2}]}})"));
    // The count of entries is the largest 32-bit int, so adding this start to it would overflow.
    // The record is expected to begin again at 0 and reach 1.
    SaveJson("GameTaxi", ParseJson(R"({"rateSeen": true, "numberOfGameEnteries": 2147483647, "dailyRewardState": -1,
        "dailyRewardClaimed": 12, "dailyRewardIteration": 3, "settings": {"language": 10, "input": 2, "soundVolume": -3, "quality": {"qualityLevel": 8},
                     "defaultDeviceResolution": []}})"));
    StartGame();

    EXPECT_EQ(Status().TotalMoney(), 5000);
    EXPECT_EQ(Status().TotalCoins(), 77);
    EXPECT_EQ(Status().TotalXP(), 0);
    EXPECT_EQ(Status().CurrentCity(), GameCities::Miami);
    // Of the two listed cities the impossible 44 is dropped, and Miami, which a new player owns,
    // is added behind the one that remains.
    EXPECT_EQ(Status().GetOnewdCitiesList(), (std::vector{GameCities::NewYork, GameCities::Miami}));
    EXPECT_EQ(Status().RadioVolume(), 0.3f);
    EXPECT_EQ(Status().UberRating(), 0);
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder("Shift"));
    const auto& challenges = Status().GetLifetimeChallenges().lifetimeChallenges;
    // An assertion that ends the test, because the next line indexes the list. The saved record
    // names a single challenge, and the list is filled up to twelve with that one kept at its own
    // number, 7.
    ASSERT_EQ(challenges.size(), 12u);
    EXPECT_EQ(challenges[7].completed, ChallengeState::Claimed);

    EXPECT_TRUE(Status().RateSeen());
    EXPECT_EQ(Status().NumberOfGameEntries(), 1);
    EXPECT_EQ(Status().DailyRewardStatus(), DayState::ReadyToClaim);
    EXPECT_EQ(Status().DailyRewardClaimed(), 0) << "the calendar has twelve days";
    EXPECT_EQ(Status().DailyRewardIteration(), 3);
    EXPECT_EQ(Game().SettingsManager().Language(), SuportedLanguages::EN);
    // Input 2 is a valid choice and is kept, although the language beside it is replaced.
    EXPECT_EQ(Game().SettingsManager().SelectedInput(), InputOptions::WheelRight);
    EXPECT_EQ(Game().SettingsManager().SoundVolume(), 1);
}

TEST_F(GameStateTest, AChangeStaysPendingUntilBothFilesAreWritten) {
    StartGame();
    SaveMoney(1);
    // The new copy cannot be written, whether it is saved alone or with others.
    const std::vector<std::string> obstacles{Paths::Persistent("PlayerTaxi.new"),
                                             Paths::Persistent("PlayerTaxi.batch")};
    for (const std::string& obstacle : obstacles)
        fs::create_directories(obstacle + "/inside");
    const LogCapture log;
    SaveMoney(2);
    EXPECT_EQ(log.Count("Cannot save"), 1);
    // Read straight from the file, since the running game already holds 2 and would hide that the
    // disk still has 1.
    SavedPlayerProperties onDisk;
    LoadRecord("PlayerTaxi", onDisk);
    ASSERT_EQ(onDisk.totalMoney, 1);

    for (const std::string& obstacle : obstacles)
        fs::remove_all(obstacle);
    // Nothing has changed since the failed save, so this writes only because the change was still
    // marked as pending.
    Status().SaveGameStatus(false);
    LoadRecord("PlayerTaxi", onDisk);
    EXPECT_EQ(onDisk.totalMoney, 2);

    // With the file gone, any write would bring it back and be noticed. Miami is already owned, so
    // unlocking it again must not count as a change.
    fs::remove(Paths::Persistent("PlayerTaxi"));
    Status().UnlockLevel(GameCities::Miami);
    Status().SaveGameStatus(false);
    EXPECT_FALSE(fs::exists(Paths::Persistent("PlayerTaxi"))) << "nothing changed, so nothing is written";
}

TEST_F(GameStateTest, APlayerWhoseProgressCannotBeSavedIsToldOnceAndToldWhenItIsAgain) {
    StartGame();
    auto& teller = *GameObject::FindComponent<SaveTroubleNotice>();
    // Reads the text only while the notice is active, so a hidden notice with an old text counts
    // as showing nothing.
    const auto shown = [&] { return teller.notice->IsActive() ? teller.noticeText->text : std::string(); };
    RunFrames();
    EXPECT_EQ(shown(), "") << "nothing to tell while saves work";

    const std::vector<std::string> obstacles{Paths::Persistent("PlayerTaxi.new"),
                                             Paths::Persistent("PlayerTaxi.batch")};
    for (const std::string& obstacle : obstacles)
        fs::create_directories(obstacle + "/inside");
    SaveMoney(2);
    RunFrames();
    EXPECT_EQ(shown(), "PROGRESS NOT SAVED: THE FOLDER CANNOT BE WRITTEN");
    RunFor(8);
    EXPECT_EQ(shown(), "") << "the notice goes by itself";
    // Three more saves fail with new amounts. They are not lost: 5, the last of them, is what the
    // file holds once the folder can be written again.
    for (int money = 3; money < 6; ++money)
        SaveMoney(money);
    RunFrames();
    EXPECT_EQ(shown(), "") << "and is not repeated at each save that fails";

    for (const std::string& obstacle : obstacles)
        fs::remove_all(obstacle);
    Status().SaveGameStatus(false);
    RunFrames();
    EXPECT_EQ(shown(), "PROGRESS IS BEING SAVED AGAIN");
    SavedPlayerProperties onDisk;
    LoadRecord("PlayerTaxi", onDisk);
    EXPECT_EQ(onDisk.totalMoney, 5);
}

TEST_F(GameStateTest, SettingsOutlastAReplacedGameRecord) {
    StartGame();
    Game().SettingsManager().SetTiltSensitivity(0.5f);
    // The game record also contains the settings, so this fresh one brings default settings along.
    // It is put in after the tilt was chosen and before the save, which is where the choice could
    // be overwritten.
    SavedGameProperties restored;
    restored.dailyRewardClaimed = 6;
    Status().SetSavedGameProperties(restored);
    Game().SettingsManager().Save();

    RestartGame();
    EXPECT_EQ(Status().DailyRewardClaimed(), 6);
    EXPECT_EQ(Game().SettingsManager().TiltSensitivity(), 0.5f);
}

TEST_F(GameStateTest, AnEndedSaleStartsAgain) {
    StartGame();
    constexpr CarName car = CarName::BMWM2;
    // The discounts are derived from the old and new prices and cut to whole percents. From 300 to
    // 199 saves 101, or 33.67 percent, which gives 33; from 1000 to 750 gives exactly 25.
    Status().InitializeDiscounts({SaleCar(car, 300, 1000, 199, 750)});
    EXPECT_FALSE(Status().IsCarAtSale(CarName::AudiA8));
    EXPECT_EQ(Status().GetSaleCar(car)->coinsDiscount, 33);
    EXPECT_EQ(Status().GetSaleCar(car)->creditsDiscount, 25);

    // The second round must begin at None again after the first sale has ended. The single entry
    // counted below shows that the old one is reused and no duplicate is added.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Status().GetSaleCarStatus(car), SaleStatus::None);
        Status().AddSaleCar(car);
        EXPECT_EQ(Status().GetSaleCarStatus(car), SaleStatus::InProgress);
        Status().SaleCarDone(car);
    }
    EXPECT_EQ(Status().GetUserSavedProperties().saleCarStatus.size(), 1u);
}

TEST_F(GameStateTest, ASecondRootObjectRemovesItself) {
    StartGame();
    const Ref<GameManager> first = Game();
    // Loads the scene with the root a second time. The first root has to survive the load, and the
    // newcomer has to go without having counted another session.
    Scenes::LoadNow("MainScene");
    RunFrames(2);
    EXPECT_EQ(GameObject::FindComponents<GameManager>(), std::vector{first.Get()});
    EXPECT_EQ(Status().SessionCount(), 1);
}

TEST_F(GameStateTest, RemindersReachTheDesktopOnceWhenThePlayerLeaves) {
    content::RegisterContent();
    Scenes::LoadNow("MainScene");
    const LogCapture log;
    // Leaving and returning before the start sequence has run must do nothing, neither send nor
    // fail.
    Input::Post(FocusEvent{false});
    Input::Post(FocusEvent{true});
    RunFrames(2);
    EXPECT_EQ(log.Count("SEND NOTFICATION"), 0) << "the queue is made by the start sequence";

    NotificationManager& queue = Game().NotificationManager();
    // Early and Reward share an id, and the later one takes the place of the earlier: Early is
    // never shown although its 60 seconds pass. Past is already overdue when it is added and is
    // not sent at all.
    queue.AddNotification("DAILY_REWARD", "Early", "", 60);
    queue.AddNotification("DAILY_REWARD", "Reward", "", 600);
    queue.AddNotification("DRIVER_SHIFT_17", "Shift", "", 3600);
    queue.AddNotification("DRIVER_SHIFT_17_S", "Past", "", -1);
    Input::Post(FocusEvent{false});
    RunFrames();
    // A second request while the player is away. The reminder must still appear only once on the
    // desktop.
    Game().SendPendingNotifications();
    EXPECT_EQ(log.Count("SEND NOTFICATION"), 4);
    EXPECT_EQ(log.Count("SEND NOTFICATION Past"), 0);
    // Lies between the delays of 600 and 3600, so Reward is due and Shift is not.
    WallClock::Advance(700);
    RunFrames();
    EXPECT_EQ(log.Count("Notification: Reward"), 1);
    EXPECT_EQ(log.Count("Notification: Early"), 0);

    Input::Post(FocusEvent{true});
    RunFrames();
    // On return the game knows which reminder had been shown, and the queue itself is not emptied.
    EXPECT_EQ(queue.SessionNotification, "DAILY_REWARD");
    EXPECT_EQ(queue.PendingNotifications().size(), 3u);
    // Together with the 700 before, this passes the 3600 of Shift, so the reminder would appear
    // now if it were still with the desktop.
    WallClock::Advance(3600);
    RunFrames();
    EXPECT_EQ(log.Count("Notification: Shift"), 0) << "returning withdraws what was handed over";
}

TEST_F(GameStateTest, ARootInASceneOpenedDirectlyCarriesOnAsIfItsScreenHadLoaded) {
    content::RegisterContent();
    // The scene creates its own root and no loader has brought it in, so nothing but the root
    // itself can report that the interface is there.
    Scenes::Register("Street", [] { GameObject::Create("GameManager").AddComponent<GameManager>(); });
    Scenes::LoadNow("Street");
    int loaded = 0;
    AssetsLoaderManager::onInterfaceWasLoaded.Add(&Game(), [&] { ++loaded; });
    // The two runs enclose the moment of the report, which falls between 1.9 and 2.1 seconds. The
    // three seconds after them show that it is not repeated.
    RunFor(1.9f);
    EXPECT_EQ(loaded, 0);
    RunFor(0.2f);
    EXPECT_EQ(loaded, 1);
    RunFor(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Scenes::Main(), "Street");
    EXPECT_EQ(Status().SessionCount(), 1);
}

TEST(CityPropertiesTest, ACityComesFreeAtExactlyItsLevel) {
    EXPECT_EQ(CityProperties::WhichCityWasUnlock(2), GameCities::Rome);
    // No city belongs to level 4. The answer is then empty, not the last city that came free below
    // it.
    EXPECT_EQ(CityProperties::WhichCityWasUnlock(4), std::nullopt);
    // Goes from city to level and back, which works only while no two cities share a level.
    for (const GameCities city : EnumValues<GameCities>())
        EXPECT_EQ(CityProperties::WhichCityWasUnlock(CityProperties::GetCityUnlockLevel(city)), city);
}

} // namespace

} // namespace fc
