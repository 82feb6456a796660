// Every screen and popup of the menus, in every language and window shape: each opens, is left by its own button and
// by the back key, and shows no clipped text, no missing letter and no English word that its language says otherwise. A
// screen or popup joins the walk once the title screen has the button that opens it.

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Unicode.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/LanguageXMLManager.h"
#include "game/core/text/SuportedLanguages.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/menus/TitleScreenInterface.h"
#include "play/PlayTest.h"
#include "services/Services.h"

#include <fstream>
#include <set>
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

/// What the driving HUD opens.
constexpr Stop kDriveStops[] = {
    {"InGameMenuPopup", "PauseButton", "ResumeButton"},
    {"MapPopup", "MapBG", "CloseButton"},
};

/// Those of the arrival chain, which come by themselves once in a while; the walk opens them itself.
constexpr Stop kOneOffs[] = {
    {"RatePopup", "", "SoAndSo"},
    {"UpdateNewPopup", "", "CloseButton"},
    {"CrossPromoPopup", "", "CloseButton"},
};

/// The words of three letters or more, in Latin letters, of an upper-case text.
std::set<std::string> LatinWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    bool inTag = false; // Rich text's colour tags are no words.
    for (const char letter : std::string(text) + ' ') {
        if (letter == '<' || letter == '>' || inTag) {
            inTag = letter != '>';
            continue;
        }
        if (letter >= 'A' && letter <= 'Z') {
            word += letter;
            continue;
        }
        if (word.size() >= 3)
            words.insert(word);
        word.clear();
    }
    return words;
}

/// The words of the English texts that the current language puts otherwise and never uses itself, as the table has
/// them: one on screen is a text that was never looked up.
std::set<std::string> EnglishOnlyWords() {
    const SuportedLanguages language = TextLoaderManager::GetCurrentLanguage();
    const char* const locale = TextLoaderManager::CurrentLocale();
    std::set<std::string> english, own;
    for (const XMLColumns& row : LanguageXMLManager::SavedItems()) {
        const std::string text = ui::ToUpper(row.GetTextFromLanguage(language), locale);
        const std::string inEnglish = ui::ToUpper(row.GetTextFromLanguage(SuportedLanguages::EN));
        own.merge(LatinWords(text));
        if (inEnglish != text)
            english.merge(LatinWords(inEnglish));
    }
    std::erase_if(english, [&own](const std::string& word) { return own.contains(word); });
    return english;
}

struct WindowShape {
    const char* name;
    int width, height;
};
constexpr WindowShape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};

class ScreensWalkTest : public PlayTest {
protected:
    ScreensWalkTest() {
        // The studio's pages, so that the buttons that lead to them are there.
        std::ofstream(dataFolder.Path() + "/services.json") << R"({"links": {
            "youtube": "https://example.com/channel", "instagram": "https://example.com/photos",
            "facebook": "https://example.com/page", "more_games": "https://example.com/games",
            "lesson_run": "https://example.com/a", "patrol_run": "https://example.com/b",
            "hauler_run": "https://example.com/c"}})";
    }

    void StartAt(const WindowShape& shape) {
        settings.width = shape.width;
        settings.height = shape.height;
        Restart();
        this->shape = &shape;
        // A rating question may greet a later start.
        if (Try("wait SoAndSo 6"))
            Do("click SoAndSo");
        Do("wait SettingsButton 30");
    }

    Json Widgets() { return Do("ui")["widgets"]; }

    bool Shows(std::string_view widget) {
        const Json widgets = Widgets();
        return std::ranges::any_of(widgets, [&](const Json& each) { return each["name"] == widget; });
    }

    /// No text cut off or missing a letter, and every button inside the window. With FARECREST_PICTURES set, the
    /// languages of the longest words and of other scripts are kept as pictures too.
    void ExpectReadable(const std::string& where) {
        static const char* const folder = std::getenv("FARECREST_PICTURES");
        if (folder && (language == "EN" || language == "DE" || language == "RU" || language == "KR"))
            Do(fmt::format("shot {}/Walk-{}-{}-{}.png", folder, where, language, shape->width));
        const std::string context = where + " in " + language + " at " + shape->name;
        const std::set<std::string> englishOnly = EnglishOnlyWords();
        for (const Json& widget : Widgets()) {
            const std::string about = fmt::format("{} '{}' on {}", widget["name"].get<std::string>(),
                                                  widget["text"].get<std::string>(), context);
            EXPECT_FALSE(widget["clipped"]) << about << " is clipped";
            EXPECT_FALSE(widget["missing_glyphs"]) << about << " lacks letters";
            for (const std::string& word : LatinWords(widget["text"].get<std::string>()))
                EXPECT_FALSE(englishOnly.contains(word)) << about << " is in English";
            if (!widget["pressable"])
                continue;
            const Json& rect = widget["rect"];
            EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0].get<int>() + rect[2].get<int>() <= shape->width &&
                        rect[1].get<int>() + rect[3].get<int>() <= shape->height)
                << about << " lies outside the window";
        }
        ++checked;
    }

    void ExpectOpen(const Stop& stop) {
        const Json state = State();
        const bool open = state["screen"] == stop.name ||
                          std::ranges::find(state["popups"], Json(stop.name)) != state["popups"].end();
        EXPECT_TRUE(open) << stop.name << " in " << language << " at " << shape->name << ": " << state.dump();
    }

    void PressBack() { Do("key Escape down; key Escape up"); }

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

    /// Into a drive: the first drive's choice of controls, the pause menu, and back to the title.
    void WalkDrive() {
        EnterCity(GameCities::Miami);
        if (Try("wait SteerRight 30")) {
            ExpectReadable("ControlSelectPopup");
            Do("click CloseButton");
            walked.insert("ControlSelectPopup");
        }
        Do("wait PauseButton 30");
        ExpectReadable("InGameInterface");
        WalkAll(kDriveStops);
        Do("click PauseButton; click GarageButton; wait SettingsButton 60");
    }

    const WindowShape* shape = nullptr;
    std::string language = "EN";
    std::set<std::string> walked;
    int checked = 0;
};

TEST_F(ScreensWalkTest, EveryMenuReadsInEveryLanguageAndWindowShape) {
    for (const WindowShape& shape : kShapes) {
        StartAt(shape);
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
        WalkDrive();
    }
    for (const char* mustWalk : {"SettingsPopup",     "AboutPopup",
                                 "ExitPopup",         "SubscribePopup",
                                 "CloudPopup",        "SelectCityInterface",
                                 "GarageInterface",   "MultiplayerInterface",
                                 "DailyRewardPopup",  "ChallengesPopup",
                                 "StatisticsPopup",   "CustomizeInterface",
                                 "RimsInterface",     "NumberPlateInterface",
                                 "RatePopup",         "UpdateNewPopup",
                                 "CrossPromoPopup",   "Profile",
                                 "InGameMenuPopup",   "MapPopup",
                                 "ControlSelectPopup"})
        EXPECT_TRUE(walked.contains(mustWalk)) << mustWalk;
    EXPECT_EQ(State()["faults"], 0);
    EXPECT_EQ(State()["missing"], Json::array());
    EXPECT_GT(checked, 300);
}

} // namespace
} // namespace fc
