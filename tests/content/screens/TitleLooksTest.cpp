#include "content/screens/kit/Frames.h"
#include "content/screens/kit/Transitions.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/menus/TitleScreenInterface.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

/// The title screen with every button that it can have, as it is once every screen and popup that it opens exists.
class TitleLooksTest : public GameTest {
protected:
    // The title offers a button only if its target exists, so these templates are needed merely to
    // be found: screens get their transitions, popups a root and the popup component.
    void AddTestContent() override {
        for (const char* path : {"Interfaces/GarageInterface", "Interfaces/MultiplayerInterface"})
            RegisterTemplate(path, content::kit::AddScreenTransitions);
        for (const char* path : {"Popups/DailyRewardPopup", "Popups/ChallengesPopup"})
            RegisterTemplate(path, [](GameObject& root) {
                content::kit::PopupRoot(root);
                root.AddComponent<GenericPopup>();
            });
    }

    void SetUp() override {
        StartGame();
        Status().SetRateSeen(true);
        Game().CompanyManager().CompanyCreated();
        // Makes the daily reward claimable, which is what the notification check at the end of the
        // test relies on.
        Status().SetDailyRewardStatus(DayState::ReadyToClaim);
    }

    void ArriveAtTitle() {
        // Loads the title through the loading screen, so it is not there at once; the wait for a
        // button tells when it can be used.
        Game().AssetsLoader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(WaitFor("CareerButton"));
    }
};

TEST_F(TitleLooksTest, EveryWayIntoTheGameFitsEveryLanguageAndWindowShape) {
    const char* const buttons[] = {"CareerButton",      "GarageButton",       "FreeRideButton",
                                   "MultiplayerButton", "DailyRewardeButton", "ChallengesButton",
                                   "SettingsButton",    "AboutButton",        "ExitButton"};
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        // The language is set before the title is loaded again, so the screen takes its texts in
        // it.
        TextLoaderManager::SetCurrentLanguage(language);
        ArriveAtTitle();
        for (const WindowShape& shape : kWindowShapes) {
            Screen::SetSize(shape.width, shape.height);
            RunFrames();
            const std::string where = EnumName(language) + " at " + shape.name;
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
                EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                    << widget.name << " '" << widget.text << "' in " << where;
                if (widget.pressable) {
                    EXPECT_TRUE(widget.box.min.x >= 0 && widget.box.min.y >= 0 && widget.box.max.x <= shape.width &&
                                widget.box.max.y <= shape.height)
                        << widget.name << " in " << where;
                }
            }
            // Pressable means on top at its centre, so no button hides under another.
            for (const char* button : buttons)
                EXPECT_TRUE(PressablePoint(button)) << button << " in " << where;
            // The checks run for all languages, but pictures are kept for two only, which limits
            // their number.
            if (language == SuportedLanguages::EN || language == SuportedLanguages::RU)
                KeepPicture(ShootWindow(shape), "Title-" + EnumName(language) + "-" + shape.name);
        }
    }
    const TitleScreenInterface& title = *GameObject::FindComponent<TitleScreenInterface>();
    // The reward was made ready in SetUp, so its mark shows; nothing was set up for the
    // challenges, so theirs stays hidden.
    EXPECT_TRUE(title.dailyRewardNotificationImage->IsActiveInHierarchy());
    EXPECT_FALSE(title.challengesNotificationImage->IsActiveInHierarchy());
}

} // namespace
} // namespace fc
