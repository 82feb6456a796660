/*
 * Drives screens and popups through the real loader with sample pages whose buttons open, chain,
 * close and swap. The fixture registers the pages as templates, starts the game and waits until
 * the title screen takes clicks. From there a test clicks by button name, runs frames until the
 * animations are over and reads the popup canvas and the counters of the sample screen. Screens
 * are destroyed when they are swapped, so the current one is looked up anew each time, and a Ref
 * tells when an old one is gone.
 */
#include "content/screens/kit/Frames.h"
#include "content/screens/kit/Transitions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventPump.h"
#include "engine/render/Window.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/input/MyButton.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace fc {
namespace {

/// Opens a popup, swaps screens, or changes the game state.
struct SampleScreen : GenericInterfaceController {
    SampleScreen() {
        // The value travels with the request and is read back from the opened popup as metadata.
        OnClick("Popup", [this] { OpenPopup(PopupNames::SettingsPopup, {{"answer", 42}}); });
        OnClick("Swap", [] { OpenScreen(GUIInterfaceNames::GarageInterface); });
        // Changes the state without saving it, so a later start shows whether something else did.
        OnClick("Earn", [] { GameStatus().SetTotalMoney(GameStatus().TotalMoney() + 1); });
    }
    // Counts how often the screen is made ready, then lets the base do the work; without that call
    // the count would be right but the screen would not be set up.
    void MakeActions() override {
        ++setUps;
        GenericInterfaceController::MakeActions();
    }
    void BackButtonPresssed() override { ++backs; }

    int setUps = 0;
    int backs = 0;
};

// One type serves the whole chain: the popup to open next is given when the page is built.
// ParentPopup is no page of its own but asks for the one that led here.
struct SamplePopup : GenericPopup {
    explicit SamplePopup(PopupNames next) {
        OnClick("Next", [next] { OpenPopup(next); });
        OnClick("Previous", [] { OpenPopup(PopupNames::ParentPopup); });
        OnClick("Close", [this] { ClosePopup(); });
    }
};

// Gives each button a quarter of the width and the full height, from left to right, so the third
// spans 0.5 to 0.75. Four fit on a page. It runs before the screen or popup component is added,
// whose constructor ties clicks to these names.
void BuildPage(GameObject& root, const std::vector<std::string>& buttons) {
    root.AddComponent<ui::Rect>();
    float x = 0;
    for (const std::string& name : buttons) {
        GameObject& button = root.CreateChild(name);
        auto& rect = button.AddComponent<ui::Rect>();
        rect.anchorMin = {x, 0};
        rect.anchorMax = {x += 0.25f, 1};
        button.AddComponent<MyButton>();
    }
}

class ScreensTest : public GameTest {
protected:
    void AddTestContent() override {
        for (const char* scene : {"Garage", "Rome"})
            Scenes::Register(scene, content::kit::AddCanvases);
        for (const std::string name : {"TitleScreenInterface", "GarageInterface"}) {
            RegisterTemplate("Interfaces/" + name, [](GameObject& root) {
                content::kit::AddScreenTransitions(root);
                BuildPage(root, {"Popup", "Swap", "Earn"});
                root.AddComponent<SampleScreen>();
            });
        }
        using enum PopupNames;
        // Forms the chain Settings, Cloud, About, Rate. Each entry holds a popup and the one its
        // Next button opens.
        for (const auto& [popup, next] :
             {std::pair{SettingsPopup, CloudPopup}, {CloudPopup, AboutPopup}, {AboutPopup, RatePopup}}) {
            // The init capture copies the value into the builder, which runs long after this loop
            // variable is gone.
            RegisterTemplate("Popups/" + EnumName(popup), [next = next](GameObject& root) {
                content::kit::AddPopupTransitions(root);
                BuildPage(root, {"Next", "Previous", "Close"});
                root.AddComponent<SamplePopup>(next);
            });
        }
        // An empty object without a popup component, to stand for a popup that cannot be opened.
        RegisterTemplate("Popups/RatePopup", [](GameObject&) {});
    }

    void SetUp() override {
        StartGame();
        Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        // The button can be pressed only after the loading screen has gone, so tests begin with a
        // screen that is ready.
        ASSERT_TRUE(WaitFor("Popup"));
    }

    static AssetsLoaderManager& Loader() { return Game().AssetsLoader(); }
    // Looks up the current screen at each call. A reference kept across a swap would point to a
    // destroyed screen.
    static SampleScreen& Screen() { return Loader().GetCurrentInterface()->Require<SampleScreen>(); }

    /// What lies on the popup canvas, back to front, once the animations are over.
    std::string SettledPopups() {
        RunFor(1);
        std::string names;
        for (const GameObject* child : Loader().PopupCanvas()->Children())
            names += (names.empty() ? "" : " ") + child->Name();
        return names;
    }
};

TEST_F(ScreensTest, TheIntroLeadsToTheTitleScreenBehindALoadingScreen) {
    // Discards the game that SetUp brought to the title screen, along with its registrations,
    // which is why the content is registered again by hand.
    RestartEngine();
    content::RegisterContent();
    AddTestContent();
    Scenes::LoadNow("IntroScene");
    ASSERT_TRUE(RunUntil([] { return Scenes::Main() == "MainScene"; }, 10));
    // The main scene stays for about a second. After 0.9 seconds the loading screen must not be
    // there yet, and the scene change follows within the next one.
    RunFor(0.9f);
    EXPECT_EQ(GameObject::Find("IntroBg"), nullptr);

    ASSERT_TRUE(RunUntil([] { return Scenes::Main() == "Garage"; }, 1));
    ASSERT_NE(GameObject::Find("IntroBg"), nullptr);
    // The new scene appears only while the loading screen is almost opaque, so the change itself
    // is not seen.
    EXPECT_GT(GameObject::Find("IntroBg")->Require<ui::CanvasGroup>().alpha, 0.9f);
    EXPECT_FALSE(Screen().ButtonsAreEnabled());

    ASSERT_TRUE(WaitFor("Popup"));
    EXPECT_EQ(Screen().Owner().Name(), "TitleScreenInterface");
    EXPECT_EQ(GameObject::Find("IntroBg"), nullptr);
}

TEST_F(ScreensTest, APopupChainLeadsBackStepByStepWhileTheGameIsPaused) {
    // Stops the game clock for the whole test, so the popups must animate without it.
    Time::SetScale(0);
    Click("Popup");
    EXPECT_FALSE(PressablePoint("Close")) << "it is still opening";
    EXPECT_EQ(SettledPopups(), "PopupBg SettingsPopup");
    EXPECT_EQ(GameObject::Find("PopupBg")->Require<ui::CanvasGroup>().alpha, 0.7f);
    EXPECT_EQ(GameObject::FindComponent<SamplePopup>()->GetMetadata<int>("answer"), 42);

    // Two steps forward and two back. After each one only a single popup may lie on the
    // background, and the screen beneath stays blocked.
    const std::pair<std::string, std::string> steps[] = {
        {"Next", "CloudPopup"}, {"Next", "AboutPopup"}, {"Previous", "CloudPopup"}, {"Previous", "SettingsPopup"}};
    for (const auto& [button, popup] : steps) {
        Click(button);
        EXPECT_EQ(SettledPopups(), "PopupBg " + popup);
        EXPECT_FALSE(Screen().ButtonsAreEnabled());
    }

    // The first popup has no predecessor, so going back from it closes the chain.
    Click("Previous");
    EXPECT_EQ(SettledPopups(), "");
    EXPECT_TRUE(PressablePoint("Popup"));
    // Once when the screen came up and once when the chain ended; the steps in between do not
    // count.
    EXPECT_EQ(Screen().setUps, 2);
}

TEST_F(ScreensTest, AChainAndASwapTakeClicksFromARealWindow) {
    const VirtualDisplay display;
    const Window window({.title = "Screens"});
    EventPump events;
    const auto click = [&](std::string_view name) {
        // In a lambda, a failed ASSERT returns from the lambda alone, and the test itself goes on.
        ASSERT_TRUE(WaitFor(name)) << name;
        const Vec2 point = *PressablePoint(name);
        // Points count upwards from the bottom edge, the mouse downwards from the top of a window
        // 720 high, so a y of 700 becomes 20.
        ASSERT_TRUE(VirtualDisplay::Do(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, 720 - point.y)));
        // The click comes from outside the program and may take a few frames to arrive, so events
        // are pumped repeatedly.
        for (int frame = 0; frame < 20; ++frame) {
            events.Pump();
            // Before the two colons only types and namespaces are considered, so this names the
            // engine's Screen and not the fixture's function.
            Screen::SetSize(window.Width(), window.Height());
            RunFrames();
        }
    };

    click("Popup");
    EXPECT_EQ(SettledPopups(), "PopupBg SettingsPopup");
    click("Next");
    EXPECT_EQ(SettledPopups(), "PopupBg CloudPopup");
    click("Previous");
    EXPECT_EQ(SettledPopups(), "PopupBg SettingsPopup");
    click("Previous");
    EXPECT_EQ(SettledPopups(), "");

    const Ref<SampleScreen> old = Screen();
    click("Swap");
    ASSERT_TRUE(RunUntil([&] { return !old; }, 1));
    ASSERT_TRUE(WaitFor("Swap"));
    EXPECT_EQ(Screen().Owner().Name(), "GarageInterface");
}

TEST_F(ScreensTest, AChainToABrokenPopupEndsLikeAPlainClose) {
    // The third Next asks for the empty RatePopup. The popup before it is already closing by then,
    // so the chain ends with nothing open.
    for (const char* button : {"Popup", "Next", "Next", "Next"})
        Click(button);
    EXPECT_EQ(SettledPopups(), "");

    Click("Popup");
    // If the old chain were still remembered, this would reopen one of its popups instead of
    // closing.
    Click("Previous");
    EXPECT_EQ(SettledPopups(), "") << "the way back was forgotten";

    // A request that fails at once must give the buttons back, or the screen would stay blocked.
    Loader().Load("NoSuchPopup", &Screen());
    EXPECT_TRUE(Screen().ButtonsAreEnabled());
}

TEST_F(ScreensTest, TheBackKeyReachesOnlyWhatIsOnTopAndAScreenOnlyOnce) {
    Click("Popup");
    ASSERT_TRUE(WaitFor("Close"));
    PressBack();
    EXPECT_EQ(SettledPopups(), "");
    EXPECT_EQ(Screen().backs, 0);
    // Two presses in a row, of which only the first reaches the screen.
    PressBack();
    PressBack();
    EXPECT_EQ(Screen().backs, 1);
}

TEST_F(ScreensTest, APopupClosedTwiceEndsOnceWheneverItIsClosed) {
    int closings = 0;
    int actions = 0;
    AssetsLoaderManager::onPopupWasClosed.Add(&Screen(), [&](const std::string&) { ++closings; });
    // Closes before the first frame, during the opening animation and well after it.
    for (const int framesOpen : {0, 5, 60}) {
        SCOPED_TRACE(framesOpen);
        closings = actions = 0;
        Screen().OpenPopup(PopupNames::AboutPopup);
        RunFrames(framesOpen);
        SamplePopup& popup = *GameObject::FindComponent<SamplePopup>();
        popup.ClosePopup(true, [&] { ++actions; });
        // Leaves the popup in the middle of closing, so the second request meets one that still
        // exists but no longer takes clicks.
        RunFrames(3);
        EXPECT_FALSE(popup.ButtonsAreEnabled());
        popup.ClosePopup();
        EXPECT_EQ(SettledPopups(), "");
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(ScreensTest, ASwapWaitsForBothAnimationsIgnoresASecondRequestAndSaves) {
    Click("Earn");
    const Ref<SampleScreen> old = Screen();
    // Found before the swap begins, since the button cannot be pressed afterwards. Tapping the
    // bare point checks that the leaving screen ignores it.
    const Vec2 earn = *PressablePoint("Earn");
    Click("Swap");
    TapAt(earn);
    // A second request while the swap is under way. If it were obeyed, the main scene would end up
    // as Rome.
    Loader().Load("Rome", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Owner().Require<Animator>().StateName(), "HideInterfaceAnimation");

    ASSERT_TRUE(RunUntil([&] { return !old; }, 1));
    EXPECT_EQ(Screen().Owner().Name(), "GarageInterface");
    EXPECT_FALSE(Screen().ButtonsAreEnabled());
    ASSERT_TRUE(WaitFor("Swap"));
    RunFor(1);
    EXPECT_EQ(Screen().setUps, 1);
    EXPECT_EQ(Scenes::Main(), "Garage");

    // Goes unnoticed, so only what the old screen saved at its end survives.
    Status().GetUserSavedProperties().totalMoney = 0;
    // The expected 5001 is the starting 5000 plus the one click on Earn; a tap that had got
    // through would make it 5002.
    RestartGame();
    EXPECT_EQ(Status().TotalMoney(), 5001);
}

TEST_F(ScreensTest, ARequestDuringTheClosingHalfTakesOverCleanly) {
    Click("Popup");
    Loader().Load("Rome", "GarageInterface", InterfaceLoadingType::UseLoadingScreen);
    ASSERT_TRUE(RunUntil([] { return Scenes::Main() == "Rome"; }, 1));
    // Rome is already the main scene, so the loading screen is on its way out. Unlike a request
    // made while the old screen is leaving, this one must be obeyed.
    RunFrames(3);
    Loader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen);

    ASSERT_TRUE(WaitFor("Popup"));
    EXPECT_EQ(Scenes::Main(), "Garage");
    // A fresh title screen, set up once. The loading screen of the interrupted request and the
    // popup open at the start must both be gone.
    EXPECT_EQ(Screen().setUps, 1);
    EXPECT_EQ(GameObject::Find("LoadingPrefab"), nullptr);
    EXPECT_EQ(SettledPopups(), "");
}

} // namespace

} // namespace fc
