// Killing the game at random moments never loses a profile: after each kill every record that was on disk is still
// there and whole, and nothing in it has gone back before the last save that had finished when the game died.

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Disk.h"
#include "engine/storage/RecordJson.h"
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

constexpr const char* kRecords[] = {"PlayerTaxi", "GameTaxi",       "Cars",       "CarsUpgrades",
                                    "Challenges", "CompanyManager", "Preferences"};

/// What a profile's files hold of what only ever grows while this test plays.
struct Progress {
    std::set<std::string> records;
    int sessions = 0, xp = 0, allTimeMoney = 0, ownedCars = 0;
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
        if (const auto cars = files.find("Cars"); cars != files.end())
            progress.ownedCars = static_cast<int>(cars->second.value("ownedCars", Json::array()).size());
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
        if (company && !now.company)
            lost += "the company is unfounded; ";
        return lost;
    }
};

/// One farecrest-drive that dies at a set moment, whatever it is doing then.
class DoomedGame {
public:
    DoomedGame(const std::string& folder, std::uint64_t seed, Clock::time_point death)
        : game({Paths::Program("farecrest-drive"), "--data-dir", folder, "--seed", std::to_string(seed)}),
          death(death) {}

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
    int settings = 0, purchases = 0, shifts = 0, drives = 0, restores = 0;
};

/// Everything that saves, over and over: settings, a copy to the cloud restored at once, a purchase, a shift, a drive.
void PlayUntilKilled(DoomedGame& game, Progress& confirmed, Played& played) {
    const auto confirm = [&] {
        if (const auto files = game.Files())
            confirmed = Progress::Of(*files);
    };
    game.Do("state");
    for (int round = 0; round < 50 && !game.Dead(); ++round) {
        AtTitle(game);
        confirm();
        played.settings += game.Play("click SettingsButton; wait CloseButton; click RightArrowUnitsButton; "
                                     "click RightArrowMirrorButton; click CloseButton");
        confirm();
        // What is restored is what was copied a moment before, so nothing of the profile may go back.
        if (game.Play("click CloudSaveButton; click SaveGameButton; step 1.5; click CloseButton"))
            played.restores += game.Play("wait CloudSaveButton; click CloudSaveButton; click LoadGameButton; "
                                         "step 1.5; click CloseButton");
        confirm();
        AtTitle(game);
        // A new colour each time, for coins; then a shift, cut short at once and claimed.
        played.purchases += game.Play(fmt::format(
            "click GarageButton; wait PlayButton; click CustomizeButton; wait PaintTab; click PaintTab; step 0.6; "
            "drag ColorPicker {:.1f} 0.5; step 0.2; click BuyButton; step 0.3; key Escape down; key Escape up",
            0.1 + 0.1 * (round % 9)));
        played.shifts +=
            game.Play("wait SendToWorkButton; click SendToWorkButton; step 0.5; click PlayButton; "
                      "wait ClaimButton; click ClaimButton; wait CloseButton; click CloseButton; step 0.5");
        confirm();
        game.Play("wait BackButton 2; click BackButton");
        AtTitle(game);
        if (game.Play("click FreeRideButton; wait Button_TimeOfDay_0; click Button_TimeOfDay_0; wait PauseButton 60")) {
            // The first drive asks for the controls.
            if (game.Ok("wait SteerLeft 2"))
                game.Play("click SteerLeft");
            played.drives += game.Play("autopilot roam 4; click PauseButton; click GarageButton");
        }
        confirm();
    }
}

TEST(KillTest, KillingTheGameAtRandomMomentsNeverLosesAProfile) {
    TempFolder profile;
    Rng dice(2026);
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
        const int milliseconds = dice.Range(300, 14000);
        DoomedGame game(profile.Path(), static_cast<std::uint64_t>(kill + 1),
                        Clock::now() + std::chrono::milliseconds(milliseconds));
        PlayUntilKilled(game, confirmed, played);
        killedAtWork += game.killedAtWork;

        // A game that only reads, as the next start does first.
        DoomedGame reader(profile.Path(), 1, Clock::now() + std::chrono::hours(1));
        const std::optional<std::map<std::string, Json>> files = reader.Files();
        ASSERT_TRUE(files);
        const std::string lost = confirmed.LostIn(Progress::Of(*files));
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
                             "restores from the cloud, {} paints bought, {} shifts and {} drives; {} sessions\n",
                             kills, killedAtWork, played.settings, played.restores, played.purchases, played.shifts,
                             played.drives, confirmed.sessions);
}

} // namespace
} // namespace fc
