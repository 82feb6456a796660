/*
 * Turns what a player does into text commands for the driver and judges the outcome by the JSON it
 * answers. Nearly everything passes through Do, which throws at the first failed command, while
 * Try is kept for steps that may rightly fail, such as finding a city unlocked. The navigation
 * helpers click, then wait or poll the state, because screens and scenes need game time to appear.
 * Each polling loop is bounded, so a stuck game fails instead of hanging.
 */
#include "play/PlayTest.h"

#include "engine/core/Strings.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"

namespace fc {

Json PlayTest::Do(std::string_view script) {
    Json answer;
    for (const std::string_view command : Split(script, ';')) {
        // Every ';' separates commands, so no argument, not even a JSON record, may contain one.
        answer = driver->Execute(command);
        if (!answer["ok"])
            throw std::runtime_error(fmt::format("'{}' failed: {}\nin {}", Trim(command), answer["error"].dump(),
                                                 driver->Execute("state").dump()));
    }
    return answer;
}

std::string PlayTest::TextOf(std::string_view widget) {
    for (const ui::WidgetInfo& each : ui::VisibleWidgets())
        if (each.name == widget)
            return each.text;
    throw std::runtime_error(fmt::format("{} is not on the screen", widget));
}

void PlayTest::AtTitle() {
    for (int half = 0; half < 120; ++half) {
        const Json state = State();
        const Json& popups = state["popups"];
        if (state["screen"] == "TitleScreenInterface" && !popups.empty() && popups.back() != "CompanyCreationPopup") {
            Do("key Escape down; key Escape up; step 0.5");
            continue;
        }
        // The wait itself lets game time pass, so rounds without a popup need no step of their
        // own.
        if (Try("wait GarageButton 0.5"))
            return;
    }
    Do("wait GarageButton 1");
}

void PlayTest::EnterCity(GameCities city, TimeOfDay timeOfDay) {
    Do("click FreeRideButton; wait Button_TimeOfDay_0");
    for (int next = 0; next < ToInt(city); ++next)
        Do("click NextCityButton; step 0.3");
    // A locked city opens for a rewarded video.
    if (!Try("wait Button_TimeOfDay_0 0.5"))
        Do("click UnlockCityWithAdButton; click AdCloseButton; wait Button_TimeOfDay_0");
    Do(fmt::format("click Button_TimeOfDay_{}", ToInt(timeOfDay)));
    // The scene's name alone is not enough: the tests use the car at once, so both must be there.
    for (int half = 0; half < 120 && (State()["scene"] != EnumName(city) || State()["car"].is_null()); ++half)
        Do("step 0.5");
    ASSERT_EQ(State()["scene"], EnumName(city));
}

void PlayTest::CloseGreetingPopups() {
    Do("step 1");
    for (int tries = 0; tries < 5 && !State()["popups"].empty(); ++tries)
        Do("click CloseButton; step 1");
}

void PlayTest::EnterCareer(GameCities city, GameMode mode, TimeOfDay timeOfDay) {
    // Indexed by the mode's number, so the order must follow GameMode.
    static constexpr const char* kModeTabs[] = {"TaxiButton", "PrivateButton", "LimousineButton"};
    AtTitle();
    Do(fmt::format("click CareerButton; wait PlayButton; click {}; step 0.5; click PlayButton",
                   kModeTabs[ToInt(mode)]));
    Do("wait NextCityButton");
    // The selection opens on the city of the last drive.
    const int shown = ToInt(GameManager::Instance()->GameStatus().CurrentCity());
    // Adding the count before the remainder keeps it from going negative. With five cities, going
    // from 3 to 1 takes (1 - 3 + 5) % 5 = 3 clicks.
    for (int next = 0; next < (ToInt(city) - shown + EnumCount<GameCities>()) % EnumCount<GameCities>(); ++next)
        Do("click NextCityButton; step 0.3");
    if (!Try(fmt::format("wait Button_TimeOfDay_{} 0.5", ToInt(timeOfDay))))
        Do("click UnlockCityWithAdButton; click AdCloseButton");
    Do(fmt::format("click Button_TimeOfDay_{}", ToInt(timeOfDay)));
    for (int half = 0; half < 120 && (State()["scene"] != EnumName(city) || State()["car"].is_null()); ++half)
        Do("step 0.5");
    ASSERT_EQ(State()["scene"], EnumName(city));
}

void PlayTest::Restart() {
    // The old driver must be gone before the new one opens the same data folder; assigning alone
    // would build the new one first.
    driver.reset();
    driver = std::make_unique<drive::Driver>(settings);
}

} // namespace fc
