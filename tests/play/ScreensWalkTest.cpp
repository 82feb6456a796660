// Every screen and popup of the menus, in every language and window shape: each opens, is left by its own button and
// by the back key, and shows no clipped text, no missing letter and no English word that its language puts otherwise. A
// screen or popup joins the walk once the title screen has the button that opens it. Those of a drive are walked by
// DrivePopupsWalkTest.

#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/menus/TitleScreenInterface.h"
#include "play/WalkTest.h"
#include "services/Services.h"

#include <fstream>
#include <span>

namespace fc {
namespace {

struct Stop {
    const char* name;   ///< As `state` names the screen or popup.
    const char* opener; ///< The title screen's button.
    const char* leave;  ///< Its own way back.
};

/// What the title screen opens.
constexpr Stop kTitleStops[] = {
    {"SettingsPopup", "SettingsButton", "CloseButton"},
    {"AboutPopup", "AboutButton", "CloseButton"},
    {"ExitPopup", "ExitButton", "NoButton"},
    {"SubscribePopup", "FreeCoinsButton", "CloseButton"},
    {"CloudPopup", "CloudSaveButton", "CloseButton"},
    {"DailyRewardPopup", "DailyRewardeButton", "CloseButton"},
    {"ChallengesPopup", "ChallengesButton", "CloseButton"},
    {"SelectCityInterface", "FreeRideButton", "BackButton"},
    {"GarageInterface", "GarageButton", "BackButton"},
    {"MultiplayerInterface", "MultiplayerButton", "BackButton"},
};

/// What the garage screen opens, and its top bar.
constexpr Stop kGarageStops[] = {
    {"StatisticsPopup", "ProfileButton", "CloseButton"},
    {"CustomizeInterface", "CustomizeButton", "BackButton"},
    {"RimsInterface", "RimsButton", "BackButton"},
    {"NumberPlateInterface", "LicencePlateButton", "BackButton"},
};

/// Those of the arrival chain, which come by themselves once in a while; the walk opens them itself.
constexpr Stop kOneOffs[] = {
    {"RatePopup", "", "SoAndSo"},
    {"UpdateNewPopup", "", "CloseButton"},
    {"CrossPromoPopup", "", "CloseButton"},
};

class ScreensWalkTest : public WalkTest {
protected:
    ScreensWalkTest() {
        // The studio's pages, so that the buttons that lead to them are there.
        std::ofstream(dataFolder.Path() + "/services.json") << R"({"links": {
            "youtube": "https://example.com/channel", "instagram": "https://example.com/photos",
            "facebook": "https://example.com/page", "more_games": "https://example.com/games",
            "lesson_run": "https://example.com/a", "patrol_run": "https://example.com/b",
            "hauler_run": "https://example.com/c"}})";
        UsePrivateRoomServer();
    }

    void StartAtTitle(const WindowShape& at) {
        StartAt(at);
        // A rating question may greet a later start.
        if (Try("wait SoAndSo 6"))
            Do("click SoAndSo");
        Do("wait SettingsButton 30");
    }

    void ExpectOpen(const Stop& stop) { WalkTest::ExpectOpen(stop.name); }

    /// Walks the stops whose openers are on show.
    void WalkAll(std::span<const Stop> stops) {
        for (const Stop& stop : stops)
            if (Shows(stop.opener))
                Walk(stop);
    }

    /// Opens it, looks, leaves by its button; opens it again and leaves by the back key.
    void Walk(const Stop& stop) {
        for (const bool byBackKey : {false, true}) {
            // Past the opening animations, some of which slide panels in.
            Do(fmt::format("click {}; wait {} 30; step 1", stop.opener, stop.leave));
            ExpectOpen(stop);
            if (!byBackKey)
                ExpectReadable(stop.name);
            if (byBackKey)
                PressBack();
            else
                Do(fmt::format("click {}", stop.leave));
            Do(fmt::format("wait {} 30", stop.opener));
        }
        walked.insert(stop.name);
    }

    /// The same for a popup that the title screen offers by itself.
    void WalkOneOff(const Stop& stop) {
        for (const bool byBackKey : {false, true}) {
            GameManager::Instance()->AssetsLoader().Load(stop.name, GameObject::FindComponent<TitleScreenInterface>());
            Do(fmt::format("wait {}", stop.leave));
            ExpectOpen(stop);
            if (byBackKey) {
                PressBack();
            } else {
                ExpectReadable(stop.name);
                Do(fmt::format("click {}", stop.leave));
            }
            Do("wait SettingsButton");
        }
        walked.insert(stop.name);
    }

    /// The game's own screens, which are drawn over the game and not by it.
    void WalkProfileScreens() {
        for (const bool achievements : {true, false}) {
            for (const bool byBackKey : {false, true}) {
                services::GameServices& profile = *services::Get().gameServices;
                achievements ? profile.ShowAchievements() : profile.ShowLeaderboards();
                Do("wait ProfileCloseButton");
                if (byBackKey) {
                    PressBack();
                } else {
                    ExpectReadable(achievements ? "Achievements" : "Leaderboards");
                    Do("click ProfileCloseButton");
                }
                Do("step 0.5");
                EXPECT_FALSE(Shows("ProfileCloseButton"));
            }
        }
        walked.insert("Profile");
    }

    void NextLanguage() {
        Do("click SettingsButton; click RightArrowLanguageButton; click CloseButton; wait SettingsButton");
    }
};

TEST_F(ScreensWalkTest, EveryMenuReadsInEveryLanguageAndWindowShape) {
    for (const WindowShape& at : kWindowShapes) {
        StartAtTitle(at);
        for (const SuportedLanguages each : EnumValues<SuportedLanguages>()) {
            language = EnumName(each);
            ExpectReadable("TitleScreenInterface");
            WalkAll(kTitleStops);
            if (Shows("GarageButton")) {
                Do("click GarageButton; wait BackButton 30");
                WalkAll(kGarageStops);
                Do("click BackButton; wait SettingsButton 30");
            }
            for (const Stop& stop : kOneOffs)
                WalkOneOff(stop);
            WalkProfileScreens();
            NextLanguage();
        }
        // Ten steps bring the language round to the first.
        language = "EN";
    }
    for (const char* mustWalk : {"SettingsPopup", "AboutPopup", "ExitPopup", "SubscribePopup", "CloudPopup",
                                 "SelectCityInterface", "GarageInterface", "MultiplayerInterface", "DailyRewardPopup",
                                 "ChallengesPopup", "StatisticsPopup", "CustomizeInterface", "RimsInterface",
                                 "NumberPlateInterface", "RatePopup", "UpdateNewPopup", "CrossPromoPopup", "Profile"})
        EXPECT_TRUE(walked.contains(mustWalk)) << mustWalk;
    EXPECT_EQ(State()["faults"], 0);
    EXPECT_EQ(State()["missing"], Json::array());
    EXPECT_GT(checked, 300);
}

} // namespace
} // namespace fc
