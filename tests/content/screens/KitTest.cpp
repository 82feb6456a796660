/*
 * Builds sample screens and popups out of the interface kit and checks them without a game
 * running, only the engine, the texts and the canvases. A sample is made from a builder function,
 * placed under the popup canvas, inspected through the list of visible widgets and destroyed
 * again. The tests cover fitting, the entering and leaving animations with their announcements,
 * and the way from the intro to the main scene.
 */
#include "content/screens/kit/Kit.h"

#include "content/boot/BootContent.h"
#include "content/screens/start/StartScreens.h"
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspector.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "support/EngineTest.h"

namespace fc::content {
namespace {

using namespace kit;

class KitTest : public EngineTest {
protected:
    // Content and texts are loaded for each test. The canvases have to exist before Show is
    // called, because it looks up PopupCanvas by name.
    KitTest() {
        RegisterBootContent();
        RegisterStartScreens();
        TextLoaderManager::ReadXML("GameTextXML");
        AddCanvases();
    }

    static GameObject& Show(std::function<void(GameObject&)> build) {
        return Instantiate(Template{"Sample", std::move(build)}, GameObject::Find("PopupCanvas"));
    }
};

// Mixes the parts whose fit depends on the text: a title with an icon, a paragraph, a labelled
// stepper, a field and two buttons that share one row.
void BuildSamplePopup(GameObject& root) {
    const Node body = Popup(root, TextIds::CompanyCreatorTitle, {.width = 900, .icon = "taxi"}).body;
    Paragraph(body, TextIds::PrivateRoomErrorText);
    Stepper(FormRow(body, TextIds::TiltSensitivity, "tune"), "Previous", "Next");
    InputField(body, "Field", TextIds::CompanyName);
    const Node buttons = Row(body);
    Button(buttons, "Video", TextIds::WatchAdDoubleRewards, Style::Video, "play-circle").Flex();
    PriceButton(buttons, "Buy", TextIds::UnlockNow, Currency::Coins).Flex();
}

TEST_F(KitTest, APopupFitsAndCanBePressedInEveryLanguageAndWindowShape) {
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        TextLoaderManager::SetCurrentLanguage(language);
        GameObject& popup = Show(BuildSamplePopup);
        RunFor(0.5f);
        for (const int width : {960, 1280, 1680}) {
            Screen::SetSize(width, 720);
            int pressable = 0;
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
                EXPECT_FALSE(widget.clipped || widget.missingGlyphs) << widget.text;
                // Adds 1 for each pressable widget, as true counts as 1.
                pressable += widget.pressable;
            }
            // The count is exact, so a control lost in some language or width fails the test, and
            // so does one newly added to the sample popup.
            EXPECT_EQ(pressable, 6);
        }
        DestroyImmediate(&popup);
    }
}

TEST_F(KitTest, ScreensAndPopupsComeAndGoWhileTheGameIsPaused) {
    struct Case {
        Node (*makeRoot)(GameObject&);
        const char* enterTrigger;
        const char* leaveTrigger;
        std::vector<std::string> announced;
    };
    const Case cases[] = {{ScreenRoot, "Show", "Hide", {"ShowInterfaceAnimation", "HideInterfaceAnimation"}},
                          {PopupRoot, "", "EndAnimation", {"StartAnimation", "EndAnimation"}}};
    // Game time stands still from here on, so the animations below can only finish if they run on
    // unscaled time.
    Time::SetScale(0);
    for (const Case& each : cases) {
        GameObject& root = Show([&](GameObject& object) { Label(each.makeRoot(object), "X"); });
        // Starts far off its place, so that seeing the label after the entering animation proves
        // that the animation itself sets the position.
        root.SetLocalPosition({0, 5000, 0});
        std::vector<std::string> announced;
        // Collects the announced states in order; the list is compared as a whole at the end, so a
        // missing, doubled or swapped one fails.
        AnimatorManager::onDoneAnimation.Add(&root, [&](std::string_view state) { announced.emplace_back(state); });
        root.Require<Animator>().SetTrigger(each.enterTrigger);
        RunFor(0.5f);
        EXPECT_EQ(ui::VisibleWidgets().size(), 1u);
        root.Require<Animator>().SetTrigger(each.leaveTrigger);
        RunFor(0.6f);
        EXPECT_TRUE(ui::VisibleWidgets().empty());
        EXPECT_EQ(announced, each.announced);
        DestroyImmediate(&root);
    }
}

TEST_F(KitTest, TheIntroShowsTheLogoAndThenOpensTheMainScene) {
    // An empty scene is enough for the intro to move on to; nothing of the real main scene is
    // needed.
    Scenes::Register("MainScene", [] {});
    Scenes::LoadNow("IntroScene");
    RunFor(1);
    EXPECT_EQ(ui::VisibleWidgets().back().name, "Logo");
    EXPECT_TRUE(RunUntil([] { return Scenes::Main() == "MainScene"; }, 2));
}

} // namespace
} // namespace fc::content
