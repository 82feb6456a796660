// Killing the game at random moments never loses a profile: after each kill every record that was on disk is still
// there and whole, and nothing in it has gone back before the last save that had finished when the game died.

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Disk.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarName.h"
#include "support/EngineTest.h"
#include "support/EnvNumber.h"
#include "support/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fc {
namespace {

using Clock = std::chrono::steady_clock;

/// A hundred is the full run; CI plays a few.
int Kills() {
    return static_cast<int>(EnvNumber("FARECREST_KILLS", 5));
}

/// The kills come within so many milliseconds of the start (FARECREST_KILL_LATEST_MS); a longer span reaches the
/// end of a ride, which a slowed game takes long to get to.
int LatestKill() {
    return static_cast<int>(EnvNumber("FARECREST_KILL_LATEST_MS", 14000));
}

/// With FARECREST_KILL_SLOW_SAVES=1 each sync and rename of the game takes 20 ms longer, as on a slow card, which
/// widens every moment between the writes of a save.
std::vector<std::string> GameCommand(const std::string& folder, std::uint64_t seed) {
    std::vector<std::string> words;
    if (EnvNumber("FARECREST_KILL_SLOW_SAVES", 0) != 0)
        words = {"strace",
                 "-f",
                 "-qq",
                 "-o",
                 "/dev/null",
                 "-e",
                 "inject=fsync,fdatasync:delay_exit=20000",
                 "-e",
                 "inject=rename,renameat,renameat2:delay_exit=20000"};
    for (const std::string& word : {Paths::Program("farecrest-drive"), std::string("--data-dir"), folder,
                                    std::string("--seed"), std::to_string(seed)})
        words.push_back(word);
    return words;
}

/// The car that the daily reward's calendar gives; any other car beyond the first is bought with money.
constexpr int kPrizeCar = ToInt(CarName::ToyotaSupra2020);

constexpr const char* kRecords[] = {"PlayerTaxi", "GameTaxi",       "Cars",       "CarsUpgrades",
                                    "Challenges", "CompanyManager", "Preferences"};

/// What a profile's files hold of what only ever grows while this test plays.
struct Progress {
    std::set<std::string> records;
    int sessions = 0, xp = 0, allTimeMoney = 0, ownedCars = 0;
    /// Money paid out: earned and never had back. Prizes, shifts and rides raise both totals alike.
    long long spent = 0;
    int boughtCars = 0, rewardsClaimed = 0;
    bool company = false;

    static Progress Of(const std::map<std::string, Json>& files) {
        Progress progress;
        for (const auto& [name, record] : files)
            progress.records.insert(name);
        const auto number = [&](const char* file, const char* field) {
            const auto found = files.find(file);
            return found != files.end() ? found->second.value(field, 0) : 0;
        };
        progress.sessions = number("Preferences", "SessionCount");
        progress.xp = number("PlayerTaxi", "totalXp");
        progress.allTimeMoney = number("PlayerTaxi", "allTimeMoney");
        progress.spent = static_cast<long long>(progress.allTimeMoney) - number("PlayerTaxi", "totalMoney");
        progress.rewardsClaimed =
            number("GameTaxi", "dailyRewardClaimed") + 12 * number("GameTaxi", "dailyRewardIteration");
        if (const auto cars = files.find("Cars"); cars != files.end()) {
            const Json owned = cars->second.value("ownedCars", Json::array());
            progress.ownedCars = static_cast<int>(owned.size());
            progress.boughtCars = progress.ownedCars - 1;
            for (const Json& car : owned)
                progress.boughtCars -= car.value("name", 0) == kPrizeCar;
        }
        if (const auto company = files.find("CompanyManager"); company != files.end())
            progress.company = company->second.value("CompanyCreated", false);
        return progress;
    }

    /// Whether `now` has everything that this had.
    std::string LostIn(const Progress& now) const {
        std::string lost;
        for (const std::string& record : records)
            if (!now.records.contains(record))
                lost += record + " is gone; ";
        const auto grew = [&](const char* what, int before, int after) {
            if (after < before)
                lost += fmt::format("{} went back from {} to {}; ", what, before, after);
        };
        grew("the session count", sessions, now.sessions);
        grew("the experience", xp, now.xp);
        grew("the money earned", allTimeMoney, now.allTimeMoney);
        grew("the cars owned", ownedCars, now.ownedCars);
        // A claim cut short may be claimed again only if its day did not land, and then its prize did not either.
        grew("the rewards claimed", rewardsClaimed, now.rewardsClaimed);
        if (company && !now.company)
            lost += "the company is unfounded; ";
        return lost;
    }

    /// Whether a car came without its price, or a price went without its car. Only a ride fines the player, so
    /// away from one every change of what was spent is a car's price.
    std::string UnpaidIn(const Progress& now, bool riding) const {
        const bool carCame = now.boughtCars > boughtCars, moneyWent = now.spent > spent;
        if (carCame && !moneyWent)
            return fmt::format("{} cars bought, and {} money spent as before; ", now.boughtCars, now.spent);
        if (moneyWent && !carCame && !riding)
            return fmt::format("{} money spent, and {} cars bought as before; ", now.spent - spent, now.boughtCars);
        return "";
    }
};

/// One farecrest-drive that dies at a set moment, whatever it is doing then.
class DoomedGame {
public:
    DoomedGame(const std::string& folder, std::uint64_t seed, Clock::time_point death)
        : game(GameCommand(folder, seed)), death(death) {}

    /// Null once the game is dead.
    Json Do(const std::string& command) {
        if (dead)
            return nullptr;
        game.WriteLine(command);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(death - Clock::now()).count();
        if (!game.Readable(static_cast<int>(std::max<long>(left, 0)))) {
            game.Kill();
            dead = true;
            ++killedAtWork;
            return nullptr;
        }
        const Json answer = ParseJson(game.ReadLine());
        dead = !answer.is_object();
        return dead ? Json() : answer;
    }
    bool Ok(const std::string& command) {
        const Json answer = Do(command);
        return answer.is_object() && answer["ok"].get<bool>();
    }
    /// Several commands, separated by ';', as long as they succeed.
    bool Play(std::string_view script) {
        for (const std::string_view command : Split(script, ';'))
            if (!Ok(std::string(Trim(command))))
                return false;
        return true;
    }
    /// The records as they are on disk now; only whole if the game is still alive after the last.
    std::optional<std::map<std::string, Json>> Files() {
        std::map<std::string, Json> files;
        for (const char* record : kRecords) {
            const Json answer = Do(fmt::format("read {}", record));
            if (dead)
                return std::nullopt;
            if (answer["ok"].get<bool>())
                files[record] = answer["record"];
        }
        return files;
    }
    bool Dead() const { return dead; }

    int killedAtWork = 0;
    /// Whether the game was in a city when it died, where fines may be taken.
    bool riding = false;

private:
    Process game;
    Clock::time_point death;
    bool dead = false;
};

/// From wherever the game starts to the title screen's buttons, putting off the one-off popups.
bool AtTitle(DoomedGame& game) {
    for (int tries = 0; tries < 40 && !game.Dead(); ++tries) {
        if (game.Ok("wait GarageButton 0.5"))
            return true;
        const Json state = game.Do("state");
        if (state.is_object() && state["screen"] == "TitleScreenInterface" && !state["popups"].empty())
            game.Play("key Escape down; key Escape up; step 0.5");
    }
    return false;
}

/// What was played to the end before the kills.
struct Played {
    int settings = 0, purchases = 0, cars = 0, rewards = 0, shifts = 0, drives = 0, rides = 0, restores = 0;
};

/// Past the first drive's questions to the HUD.
bool Arrive(DoomedGame& game) {
    for (int tries = 0; tries < 120 && !game.Dead(); ++tries) {
        if (game.Ok("wait PauseButton 0.5"))
            return true;
        for (const char* button : {"SteerLeft", "ClosePopup"})
            if (game.Ok(fmt::format("wait {} 0.1", button)))
                game.Play(fmt::format("click {}; step 0.5", button));
    }
    return false;
}

/// A career ride in Miami: the nearest client, to his destination, and the result closed, which pays it.
bool PlayARide(DoomedGame& game) {
    if (!game.Play("click CareerButton; wait PlayButton; click PlayButton; wait Button_TimeOfDay_0; "
                   "click Button_TimeOfDay_0") ||
        !Arrive(game))
        return false;
    // The client gets in, and his card is closed.
    for (int tries = 0; tries < 6 && !game.Dead() && !game.Ok("wait CloseButton 0.1"); ++tries)
        game.Play("autopilot client 60; key S down; step 2; key S up; step 2");
    game.Play("click CloseButton; step 1");
    for (int tries = 0; tries < 4 && !game.Dead() && !game.Ok("wait ContinueButton 0.1"); ++tries)
        game.Play("autopilot destination 300; step 3");
    const bool paid = game.Play("click ContinueButton; step 1");
    game.Play("wait PauseButton 5; click PauseButton; click GarageButton");
    return paid;
}

/// Everything that saves, over and over: settings, a copy to the cloud restored at once, a paint job and a car bought,
/// the day's reward, a shift, a drive and a ride. Each game begins at another of them, so that every one is cut short.
void PlayUntilKilled(DoomedGame& game, int firstStep, Progress& confirmed, Played& played) {
    const auto confirm = [&] {
        if (const auto files = game.Files())
            confirmed = Progress::Of(*files);
    };
    const std::vector<std::function<void(int round)>> steps{
        [&](int) {
            played.settings += game.Play("click SettingsButton; wait CloseButton; click RightArrowUnitsButton; "
                                         "click RightArrowMirrorButton; click CloseButton");
        },
        [&](int) {
            // What is restored is what was copied a moment before, so nothing of the profile may go back.
            if (game.Play("click CloudSaveButton; click SaveGameButton; step 1.5; click CloseButton"))
                played.restores += game.Play("wait CloudSaveButton; click CloudSaveButton; click LoadGameButton; "
                                             "step 1.5; click CloseButton");
        },
        [&](int round) {
            // A new colour each time, for coins; then the next car of the first category, for money; then a shift,
            // cut short at once and claimed.
            if (!game.Play("click GarageButton; wait PlayButton"))
                return;
            played.purchases += game.Play(fmt::format(
                "click CustomizeButton; wait PaintTab; click PaintTab; step 0.6; drag ColorPicker {:.1f} 0.5; "
                "step 0.2; click BuyButton; step 0.3; key Escape down; key Escape up",
                0.1 + 0.1 * (round % 9)));
            if (game.Play("wait NextCarButton; click ButtonSortCars; click CategoryButton_Regular; step 0.5"))
                for (int next = 0; next < 12 && !game.Dead(); ++next) {
                    if (game.Ok("wait BuyCarButtonMoney 0.2")) {
                        played.cars += game.Play("click BuyCarButtonMoney; step 0.3");
                        break;
                    }
                    game.Play("click NextCarButton; step 0.2");
                }
            played.shifts +=
                game.Play("wait SendToWorkButton; click SendToWorkButton; step 0.5; click PlayButton; "
                          "wait ClaimButton; click ClaimButton; wait CloseButton; click CloseButton; step 0.5");
            game.Play("wait BackButton 2; click BackButton");
        },
        [&](int) {
            // A day later the next day of the calendar is due.
            const Json record = game.Do("read GameTaxi");
            if (!record.is_object() || !record["ok"].get<bool>())
                return;
            const int day = record["record"].value("dailyRewardClaimed", 0);
            game.Play("skip 86460; step 1");
            AtTitle(game);
            played.rewards += game.Play(fmt::format(
                "click DailyRewardeButton; wait Day_{0} 3; click Day_{0}; step 0.3; click CloseButton", day));
        },
        [&](int) {
            game.riding = true;
            if (game.Play("click FreeRideButton; wait Button_TimeOfDay_0; click Button_TimeOfDay_0") && Arrive(game))
                played.drives += game.Play("autopilot roam 4; click PauseButton; click GarageButton");
        },
        [&](int) {
            game.riding = true;
            played.rides += PlayARide(game);
        },
    };
    game.Do("state");
    for (int round = 0; round < 50 && !game.Dead(); ++round)
        for (std::size_t step = 0; step < steps.size() && !game.Dead(); ++step) {
            AtTitle(game);
            confirm();
            // Fines taken in the city count as the ride's until a look at the files after it.
            if (!game.Dead())
                game.riding = false;
            steps[(step + static_cast<std::size_t>(firstStep)) % steps.size()](round);
        }
}

TEST(KillTest, KillingTheGameAtRandomMomentsNeverLosesAProfile) {
    TempFolder profile;
    // FARECREST_KILL_SEED picks other moments, so that several runs side by side cover more of them.
    Rng dice(static_cast<std::uint64_t>(EnvNumber("FARECREST_KILL_SEED", 2026)));
    Progress confirmed;
    Played played;
    int killedAtWork = 0;
    const int kills = Kills();
    {
        // Money for every purchase, and a company, so that no popup stands in the way.
        DoomedGame setUp(profile.Path(), 1, Clock::now() + std::chrono::hours(1));
        ASSERT_TRUE(setUp.Play(R"(write PlayerTaxi {"totalMoney":50000000,"totalCoins":100000})"));
        ASSERT_TRUE(setUp.Play(R"(write CompanyManager {"CompanyCreated":true,"CompanyName":"Kill Cabs"})"));
        ASSERT_TRUE(setUp.Play(R"(write GameTaxi {"rateSeen":true})"));
    }
    ASSERT_FALSE(Disk::Real().Write(profile.Path() + "/services.json",
                                    fmt::format(R"({{"cloud_dir": "{}/cloud"}})", profile.Path())));
    for (int kill = 0; kill < kills; ++kill) {
        const int milliseconds = dice.Range(300, LatestKill());
        DoomedGame game(profile.Path(), static_cast<std::uint64_t>(kill + 1),
                        Clock::now() + std::chrono::milliseconds(milliseconds));
        PlayUntilKilled(game, kill, confirmed, played);
        killedAtWork += game.killedAtWork;

        // A game that only reads, as the next start does first.
        DoomedGame reader(profile.Path(), 1, Clock::now() + std::chrono::hours(1));
        const std::optional<std::map<std::string, Json>> files = reader.Files();
        ASSERT_TRUE(files);
        const Progress after = Progress::Of(*files);
        const std::string lost = confirmed.LostIn(after) + confirmed.UnpaidIn(after, game.riding);
        EXPECT_EQ(lost, "") << "kill " << kill << " after " << milliseconds << " ms";
        for (const auto& entry : std::filesystem::directory_iterator(profile.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos)
                << "kill " << kill << ": " << entry.path();
        if (testing::Test::HasFailure())
            break;
    }

    // The profile starts and plays as before.
    DoomedGame last(profile.Path(), 1, Clock::now() + std::chrono::hours(1));
    EXPECT_TRUE(AtTitle(last));
    const Json state = last.Do("state");
    EXPECT_EQ(state["faults"], 0);
    const std::optional<std::map<std::string, Json>> files = last.Files();
    ASSERT_TRUE(files);
    EXPECT_EQ(confirmed.LostIn(Progress::Of(*files)), "");
    EXPECT_TRUE(last.Ok("quit"));
    std::cout << fmt::format("{} kills, {} of them while the game was at work, between {} changes of settings, {} "
                             "restores from the cloud, {} paints and {} cars bought, {} rewards, {} shifts, {} drives "
                             "and {} rides; {} sessions\n",
                             kills, killedAtWork, played.settings, played.restores, played.purchases, played.cars,
                             played.rewards, played.shifts, played.drives, played.rides, confirmed.sessions);
}

} // namespace
} // namespace fc
