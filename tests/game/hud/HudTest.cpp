/*
 * Checks the driving HUD, first its message queue and money counter on their own, then the whole
 * screen over a drive in a city scene. The scene tests act on it mainly as a player would, by
 * clicks and keys, and read back visible text, the level, the settings or files on disk. Popups
 * cover the HUD and hold the game, so after closing one a test waits for PauseButton before it
 * goes on. Frames pass only when a test runs them, which makes the timing of notices and
 * countdowns repeatable.
 */
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventPump.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/storage/Disk.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Text.h"
#include "game/city/sound/RadioManager.h"
#include "game/core/input/MyButton.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/HudFixture.h"
#include "game/hud/MoneyCounter.h"
#include "game/menus/SaveTroubleNotice.h"
#include "game/outreach/GameplayIntestitialsHandler.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/input/PedalScript.h"
#include "support/Process.h"

namespace fc {
namespace {

using Type = MessageInfoType;

TEST(MessageQueueTest, OrdersByPriorityAndOnlyUrgentKindsPushIn) {
    const struct {
        std::vector<Type> raised;
        std::vector<Type> order;
        // The answer of the last Add alone: whether that message should replace the one on show.
        // It is separate from the order, as the second HighSpeed pushes in and yet stands behind
        // the first in the queue.
        bool lastInterrupts;
    } kCases[] = {
        {{Type::Challenge, Type::LevelUnlock, Type::LevelUp},
         {Type::LevelUp, Type::LevelUnlock, Type::Challenge},
         false},
        {{Type::Challenge, Type::FuelWarnings}, {Type::Challenge, Type::FuelWarnings}, false},
        {{Type::FuelWarnings, Type::Accident}, {Type::Accident, Type::FuelWarnings}, true},
        {{Type::HighSpeed, Type::HighSpeed}, {Type::HighSpeed, Type::HighSpeed}, true},
        {{Type::LevelUp, Type::DestinationChanged}, {Type::DestinationChanged, Type::LevelUp}, true},
    };
    for (const auto& [raised, order, lastInterrupts] : kCases) {
        MessageQueue queue;
        bool interrupts = false;
        // The index serves as the text, so two messages of the same kind can still be told apart
        // when they come out.
        for (std::size_t i = 0; i < raised.size(); ++i)
            interrupts = queue.Add({raised[i], std::to_string(i)});
        EXPECT_EQ(interrupts, lastInterrupts);
        std::vector<Type> got;
        std::vector<std::string> texts;
        while (!queue.Empty()) {
            got.push_back(queue.Head().type);
            texts.push_back(queue.PopHead().message);
        }
        EXPECT_EQ(got, order);
        // Holds for the HighSpeed pair alone, the one case whose first two kinds are equal.
        if (raised[0] == raised[1]) {
            EXPECT_EQ(texts, (std::vector<std::string>{"0", "1"})) << "equals keep their order";
        }
    }
    EXPECT_FALSE(MessageQueue::ShowsMoneySymbol(Type::LevelUp));
    EXPECT_TRUE(MessageQueue::ShowsMoneySymbol(Type::PedestrianHit));
}

TEST(MoneyCounterTest, LandsOnTheBalanceWithinASecondWhateverTheFrames) {
    // Runs from smooth frames to one longer than the whole count. A step of two seconds must stop
    // at 200 and not run past it.
    for (const float frame : {1 / 60.0f, 0.1f, 0.5f, 2.0f}) {
        MoneyCounter counter;
        counter.Reset(100);
        float elapsed = 0;
        while (counter.Update(200, frame)) {
            elapsed += frame;
            ASSERT_GE(counter.Shown(), 100);
            ASSERT_LE(counter.Shown(), 200);
        }
        EXPECT_EQ(counter.Shown(), 200) << frame;
        // The call that returns false is not added to elapsed. The limit is one second, or a
        // single frame where the frame itself is longer.
        EXPECT_LE(elapsed, std::max(1.0f, frame) + 1e-4f) << frame;
    }
    // A second change runs on from what is shown.
    MoneyCounter counter;
    counter.Reset(0);
    counter.Update(1000, 0.1f);
    const int shown = counter.Shown();
    EXPECT_GT(shown, 0);
    // The target drops while the counter is still on its way to 1000. It must go on upwards from
    // the number shown, neither starting again from 0 nor landing on 500 at once.
    counter.Update(500, 0.1f);
    EXPECT_GT(counter.Shown(), shown);
    EXPECT_LT(counter.Shown(), 500);
}

class HudTest : public HudFixture {
protected:
    // Gives the text of the first visible widget with this name. An empty result can mean a blank
    // widget or none at all.
    static std::string Shown(std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name)
                return widget.text;
        return "";
    }
    // Empty while the box is inactive, whatever text it last held.
    static std::string Message() { return Hud()->messageBox->IsActive() ? Hud()->messageText->text : ""; }
    static int OpenPopups() { return static_cast<int>(GameObject::FindComponents<GenericPopup>().size()); }

    // Posting only queues the event; the frames run here let the HUD take it up before the caller
    // looks.
    void Key(const char* key, bool down) {
        Input::Post(KeyEvent{.key = key, .down = down});
        RunFrames();
    }
    // Down and up fall in separate frames, so a control sees a press and then a release.
    void PressKey(const char* key) {
        Key(key, true);
        Key(key, false);
    }
};

TEST_F(HudTest, ShowsUrgentNoticesAtOnceAndTheRestInTurnWhenAPopupCloses) {
    Drive();
    Click("PauseButton");
    // Raised from the least to the most important, so the order in which they appear later can
    // come only from their priority.
    InGameInterface::TriggerShowMessageEvent("CHALLENGE", Type::Challenge);
    InGameInterface::TriggerShowMessageEvent("UNLOCKED", Type::LevelUnlock);
    InGameInterface::TriggerShowMessageEvent("LEVEL UP", Type::LevelUp);
    EXPECT_EQ(Message(), "");
    Click("ResumeButton");
    ASSERT_TRUE(RunUntil([] { return Message() == "LEVEL UP"; }, 2));
    // LEVEL UP still stands after four and a half seconds and must give way within one more, so a
    // notice gets about five seconds when others wait.
    RunFor(4.5f);
    EXPECT_EQ(Message(), "LEVEL UP");
    ASSERT_TRUE(RunUntil([] { return Message() == "UNLOCKED"; }, 1));
    // The text raised was only CHALLENGE; the HUD puts the word before it for this kind.
    ASSERT_TRUE(RunUntil([] { return Message() == "ACHIEVEMENT: CHALLENGE"; }, 6));

    // An urgent notice replaces what is shown and gets five seconds of its own.
    RunFor(3);
    InGameInterface::TriggerShowMessageEvent("TOO FAST 20", Type::HighSpeed);
    EXPECT_EQ(Message(), "TOO FAST 20");
    // Three seconds of the challenge and four of this notice make seven. A timer carried over from
    // the replaced notice would have run out by now.
    RunFor(4);
    EXPECT_EQ(Message(), "TOO FAST 20");
    // The challenge that was pushed aside is not put back in the queue.
    EXPECT_TRUE(Hud()->Messages().Empty());
    RunFor(2);
    const Vec3 hidden = Hud()->messageBox->LocalPosition();
    EXPECT_GT(hidden.y, 100) << "the box has slid away";

    // A client's call keeps the box away; the warning waits for the next turn.
    Hud()->ShowClientCall();
    InGameInterface::TriggerShowMessageEvent("LOW FUEL", Type::FuelWarnings);
    RunFor(1);
    EXPECT_EQ(Hud()->Messages().Size(), 1u);
    Click("RejectClient");
    // Asks for the next waiting message by hand, now that the call is gone and the box is free.
    Hud()->ShowMessage();
    EXPECT_EQ(Message(), "LOW FUEL");
}

TEST_F(HudTest, EveryWordOnSavingFitsTheMessageBoxInEveryLanguage) {
    Drive();
    // Whether a text fits depends on the size of the screen, so the size is fixed before the texts
    // are tried.
    Screen::SetSize(1280, 720);
    // Answers true for text that is cut off or lacks glyphs. A widget that is not shown counts as
    // a failure too, so a missing box cannot pass as a good fit.
    const auto clipped = [](std::string_view name) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name)
                return widget.clipped || widget.missingGlyphs;
        ADD_FAILURE() << name << " is not shown";
        return true;
    };
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        TextLoaderManager::SetCurrentLanguage(language);
        for (const SaveTrouble trouble : EnumValues<SaveTrouble>()) {
            const std::string text = TextLoaderManager::GetText(SaveTroubleNotice::TextKeyOf(trouble));
            SCOPED_TRACE(fmt::format("{}: {}", EnumName(language), text));
            // The check comes two frames later, long before the previous text would run out. This
            // works only because a SaveTrouble message pushes in.
            InGameInterface::TriggerShowMessageEvent(text, MessageInfoType::SaveTrouble);
            RunFrames(2);
            EXPECT_EQ(Message(), text);
            EXPECT_FALSE(clipped("MessageText"));
        }
    }
}

TEST_F(HudTest, CountsDownToAnAdAndNumbersTheCameras) {
    Drive();
    // The half second keeps the samples away from the changes. They are taken with 3.5, 2.5, 1.5
    // and 0.5 seconds left, which cut down to 3, 2, 1 and then the notice that the ad is showing;
    // one second later the text is empty.
    GameplayIntestitialsHandler::InterstitialDisplayedAfterDelay.Raise(3.5f);
    std::vector<std::string> seen;
    for (int second = 0; second < 5; ++second) {
        seen.push_back(Hud()->adShowingInText->text);
        RunFor(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"AD STARTS IN 3", "AD STARTS IN 2", "AD STARTS IN 1",
                                              TextLoaderManager::GetText(TextIds::DisplayingAd), ""}));

    EXPECT_EQ(Hud()->cameraNumberText->text, "1");
    PressKey("C");
    EXPECT_EQ(Hud()->cameraNumberText->text, "2");
}

TEST_F(HudTest, NumbersTheTachometerInThousands) {
    Drive();
    // Integer division drops the part below a thousand. A maximum of 6500 would give 7500 / 1000 =
    // 7, plus 1, so labels 1 to 8 and 32 plain ticks.
    const int labels = (Level().playerCar->GetMaxRPM() + 1000) / 1000 + 1;
    std::vector<std::string> numbers;
    int ticks = 0;
    for (GameObject* child : Hud()->numberHolder->Children()) {
        // A child with an RPMNumber below it is a numbered mark, and one without is a plain tick.
        if (GameObject* number = child->FindDescendant("RPMNumber"))
            numbers.push_back(number->Require<ui::Text>().text);
        else
            ++ticks;
    }
    ASSERT_EQ(static_cast<int>(numbers.size()), labels);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), std::to_string(labels));
    EXPECT_EQ(ticks, 4 * labels);
}

TEST_F(HudTest, PausesAndResumes) {
    Drive();
    Click("PauseButton");
    RunFor(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Level().IsPaused());
    EXPECT_FALSE(PressablePoint("CameraButton")) << "the HUD waits under the menu";

    // The radio's stations wrap round both ways, and reach the radio.
    const RadioName before = Status().CurrentRadioStation();
    // Two steps left and one right make one step left in all, so both directions are used and the
    // station still changes.
    Click("LeftRadioButton");
    Click("LeftRadioButton");
    Click("RightRadioButton");
    const int count = static_cast<int>(EnumValues<RadioName>().size());
    // Adding count before the remainder keeps the value from going negative. From station 0 the
    // result is (0 - 1 + count) % count, the last station.
    const RadioName expected = static_cast<RadioName>((ToInt(before) - 1 + count) % count);
    EXPECT_EQ(Status().CurrentRadioStation(), expected);
    // The condition below dereferences the radio's instance, so the test must stop here if there
    // is none.
    ASSERT_TRUE(RadioManager::Instance());
    EXPECT_TRUE(RunUntil([&] { return RadioManager::Instance()->CurrentStationName() == expected; }, 5));
    Click("ResumeButton");
    ASSERT_TRUE(WaitFor("PauseButton"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Level().IsPaused());
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(HudTest, OfTwoPopupsAClickClosesOnlyItsOwnAndTheGameGoesOnAfterTheLast) {
    Drive();
    Click("PauseButton");
    ASSERT_TRUE(WaitFor("ResumeButton"));
    // Opens over the pause menu, so two popups are up. The click on CloseButton may take away just
    // this one, and the game must stay stopped while the other remains.
    Hud()->OpenPopup(PopupNames::TutorialTaxiPopup);
    Click("CloseButton");
    ASSERT_TRUE(RunUntil([] { return OpenPopups() == 1; }, 2));
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 0) << "the pause menu is still up";
    EXPECT_FALSE(PressablePoint("PauseButton"));
    Click("ResumeButton");
    ASSERT_TRUE(WaitFor("PauseButton"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, KeysPressTheControlsAsFingersDo) {
    Drive();
    // Finds a control only while it can be pressed. Under a popup the result is null, so callers
    // must allow for that.
    const auto control = [](std::string_view name) -> ui::Control* {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            if (widget.name == name && widget.pressable)
                return widget.object->GetComponent<ui::Control>();
        return nullptr;
    };
    // Held controls look held under a key, and drive the car.
    for (const char* name : {"AccelerationButton", "BrakeButton", "TurnLeft", "TurnRight"}) {
        ui::Control* shown = control(name);
        ASSERT_TRUE(shown) << name;
        ASSERT_FALSE(shown->keys.empty()) << name;
        // The key comes from the control's own list, so the test follows the binding if it
        // changes.
        Key(shown->keys.front().key.c_str(), true);
        EXPECT_TRUE(shown->IsPressed()) << name;
        Key(shown->keys.front().key.c_str(), false);
        EXPECT_FALSE(shown->IsPressed()) << name;
    }
    Key("W", true);
    RunFor(2);
    Key("W", false);
    const int byKey = Level().playerCar->GetVelocity();
    EXPECT_GT(byKey, 5);

    // A switch: a key press and a tap each step the lights once.
    PressKey("L");
    EXPECT_EQ(Level().playerCar->GetLightsState(), 1);
    Click("LightsButton");
    RunFrames();
    EXPECT_EQ(Level().playerCar->GetLightsState(), 2);

    // Under a popup a key reaches the HUD no more than a finger does.
    Hud()->OpenPopup(PopupNames::TutorialTaxiPopup);
    RunFor(0.5f);
    Key("W", true);
    // Passes both when the covered button is not found and when it is found but not held.
    EXPECT_FALSE(control("AccelerationButton") && control("AccelerationButton")->IsPressed());
    Key("W", false);
    for (GenericPopup* open : GameObject::FindComponents<GenericPopup>())
        open->ClosePopup();
    ASSERT_TRUE(WaitFor("PauseButton"));

    // R throws the lever to reverse and back, as a drag of it does.
    PressKey("R");
    // The lever gets two frames after the key is released before the drive mode is read.
    RunFrames(2);
    EXPECT_FALSE(Level().playerCar->GetDriveMode());
    PressKey("R");
    RunFrames(2);
    EXPECT_TRUE(Level().playerCar->GetDriveMode());
}

TEST_F(HudTest, DrivesByKeyboardAndMouseInARealWindow) {
    Drive();
    // Declared before the window, so the display is there when the window opens and is taken down
    // after it, as locals are destroyed in reverse order.
    const VirtualDisplay display;
    const Window window({.title = "Drive"});
    EventPump events;
    // Plays the main loop by hand at sixty steps a second: take in the window's events, pass on
    // its size, then run the game. Without the pump, keys and clicks sent to the display would not
    // reach the HUD.
    const auto run = [&](float seconds) {
        for (float time = 0; time < seconds; time += 1 / 60.0f) {
            events.Pump();
            Screen::SetSize(window.Width(), window.Height());
            RunFrames();
        }
    };
    // Screen points count up from the bottom and the mouse command counts down from the top. In a
    // window 720 high, a point at y 100 becomes 620. The widget must be pressable when this is
    // called, since the result is dereferenced unchecked.
    const auto pixel = [&](std::string_view name) {
        const Vec2 point = *PressablePoint(name);
        return fmt::format("{:.0f} {:.0f}", point.x, window.Height() - point.y);
    };
    run(0.2f);
    ASSERT_TRUE(VirtualDisplay::Do("keydown w"));
    run(2);
    ASSERT_TRUE(VirtualDisplay::Do("keyup w"));
    run(0.1f);
    EXPECT_GT(Level().playerCar->GetVelocity(), 5);

    // Hold the brake with the mouse, then pause and resume with clicks.
    ASSERT_TRUE(VirtualDisplay::Do("mousemove " + pixel("BrakeButton") + " mousedown 1"));
    run(3);
    ASSERT_TRUE(VirtualDisplay::Do("mouseup 1"));
    // The three seconds of braking must take the car from above 5 down to 1 or less, which shows
    // that the held mouse button keeps the pedal down.
    EXPECT_LE(Level().playerCar->GetVelocity(), 1);
    ASSERT_TRUE(VirtualDisplay::Do("mousemove " + pixel("PauseButton") + " click 1"));
    run(1);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(WaitFor("ResumeButton"));
    ASSERT_TRUE(VirtualDisplay::Do("mousemove " + pixel("ResumeButton") + " click 1"));
    run(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PressablePoint("PauseButton"));
}

TEST_F(HudTest, FlashesTheBlinkerButtonsWithTheLamps) {
    Drive();
    InGameInterface& hud = *Hud();
    const auto lit = [](const Ref<MyButton>& button) { return button->onState->IsActive(); };
    InGameInterface::TriggerAnimateBlinkerEvent(BlinkingType::Both, true);
    EXPECT_TRUE(lit(hud.hazardLightsButton) && lit(hud.leftLightButton) && lit(hud.rightLightButton));
    InGameInterface::TriggerAnimateBlinkerEvent(BlinkingType::Both, false);
    EXPECT_FALSE(lit(hud.hazardLightsButton) || lit(hud.leftLightButton) || lit(hud.rightLightButton));

    // The car's own blinker, switched by its key, blinks the button on and off.
    PressKey("Q");
    // Keeps the different states seen over the 90 frames. A size of two means that the button was
    // both lit and dark at some time, whatever the rhythm of the blinking.
    std::set<bool> phases;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        phases.insert(lit(hud.leftLightButton));
    }
    EXPECT_EQ(phases.size(), 2u);
    EXPECT_FALSE(lit(hud.rightLightButton));
}

TEST_F(HudTest, ShowsTheControlsOfTheChosenLayout) {
    // Leaves the choice of controls unseen, so the popup covers the HUD. Drive accepts a covered
    // HUD as ready for this case.
    Drive(GameCities::Miami, true);
    ASSERT_TRUE(WaitFor("SteerLeft")) << "a first drive asks for the controls";
    Click("SteerLeft");
    ASSERT_TRUE(WaitFor("SteeringWheelUI"));
    EXPECT_EQ(Game().SettingsManager().SelectedInput(), InputOptions::WheelLeft);
    // Both widgets must be on screen, as their points are dereferenced. Comparing their x shows
    // that the wheel really lies to the left of the pedal.
    EXPECT_LT(PressablePoint("SteeringWheelUI")->x, PressablePoint("AccelerationButton")->x);
    EXPECT_FALSE(PressablePoint("TurnLeft"));
    // Making the choice is what marks the popup as seen.
    EXPECT_FALSE(Status().CanShow(ShowOneTime::ControlSelect));
}

TEST_F(HudTest, LaysOutEachInputSchemeWithButtonsOrSliders) {
    Drive();
    const auto shown = [](GameObject* group) { return group && group->IsActiveInHierarchy(); };
    const struct {
        InputOptions input;
        // Where a scheme has a wheel or arrows, the pedals stand on the opposite side, so
        // WheelLeft goes with pedalsRight. The tilt schemes show pedals alone, and Keyboard shows
        // nothing.
        bool leftWheel, rightWheel, leftArrows, rightArrows, pedalsLeft, pedalsRight;
    } kLayouts[] = {
        {InputOptions::Keyboard, false, false, false, false, false, false},
        {InputOptions::WheelLeft, true, false, false, false, false, true},
        {InputOptions::WheelRight, false, true, false, false, true, false},
        {InputOptions::ArrowsLeft, false, false, true, false, false, true},
        {InputOptions::ArrowsRight, false, false, false, true, true, false},
        {InputOptions::TiltLeft, false, false, false, false, false, true},
        {InputOptions::TiltRight, false, false, false, false, true, false},
    };
    InGameInterface& hud = *Hud();
    for (const auto& layout : kLayouts) {
        for (const bool sliders : {false, true}) {
            // The layouts are applied to the same HUD one after another, so each must also hide
            // what the one before it showed.
            hud.UpdateInput(layout.input, sliders);
            const std::string name = EnumName(layout.input) + (sliders ? " with sliders" : "");
            EXPECT_EQ(shown(hud.leftSteeringWheelButton), layout.leftWheel) << name;
            EXPECT_EQ(shown(hud.rightSteeringWheelButton), layout.rightWheel) << name;
            EXPECT_EQ(shown(hud.leftArrowsButtons), layout.leftArrows) << name;
            EXPECT_EQ(shown(hud.rightArrowsButtons), layout.rightArrows) << name;
            EXPECT_EQ(shown(hud.leftAccButtons), layout.pedalsLeft && !sliders) << name;
            EXPECT_EQ(shown(hud.rightAccButtons), layout.pedalsRight && !sliders) << name;
            EXPECT_EQ(shown(&hud.accelerationPedalLeft->Owner()), layout.pedalsLeft && sliders) << name;
            EXPECT_EQ(shown(&hud.brakePedalRight->Owner()), layout.pedalsRight && sliders) << name;
            // The scheme reads the sliders of the side that shows them, and the left pair where none show.
            const bool right = layout.pedalsRight;
            EXPECT_EQ(hud.GetAccelerationScript(),
                      right ? hud.accelerationPedalRight.Get() : hud.accelerationPedalLeft.Get())
                << name;
        }
    }
}

TEST_F(HudTest, ShowsEachFirstRunPopupOnceAndInTurn) {
    // Started here because the game mode has to be set before the scene opens. Drive then finds
    // the game running and does not start it again.
    StartGame();
    Status().SetGameMode(GameMode::Uber);
    Drive(GameCities::NewYork, true, GameType::Career);
    RunFor(2);
    // Two popups are due, the choice of controls and the Uber tutorial, and the second must wait
    // for the first to close.
    EXPECT_EQ(OpenPopups(), 1) << "one at a time";
    ASSERT_TRUE(WaitFor("ArrowsLeft"));
    Click("ArrowsLeft");
    ASSERT_TRUE(WaitFor("ClosePopup"));
    EXPECT_EQ(Shown("Title"), TextLoaderManager::GetText(TextIds::TutorialUber));
    Click("ClosePopup");
    ASSERT_TRUE(WaitFor("PauseButton"));
    EXPECT_EQ(Game().SettingsManager().SelectedInput(), InputOptions::ArrowsLeft);
    EXPECT_FALSE(Status().CanShow(ShowOneTime::TutorialUber));
    EXPECT_TRUE(Status().CanShow(ShowOneTime::TutorialTaxi));

    // Neither comes again.
    Click("PauseButton");
    // Closing a popup is the moment when the next one came up before, so a repeat would show
    // itself after this.
    Click("ResumeButton");
    ASSERT_TRUE(WaitFor("PauseButton"));
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(HudTest, TakesScreenshotsWithoutCoveringKeptOnes) {
    Drive();
    const std::string folder = Paths::Persistent();
    // The result of Write is false when all went well. The file occupies number 0, so the captures
    // below must take 1 and 2.
    ASSERT_FALSE(Disk::Real().Write(folder + "/Screenshot-0.png", "kept from before"));

    Click("PauseButton");
    Click("ScreenShotButton");
    ASSERT_TRUE(WaitFor("TakeScreenshot"));
    EXPECT_FALSE(PressablePoint("PauseButton")) << "the HUD makes way for the view";
    RunFor(1.5f);
    EXPECT_TRUE(Level().playerCar->GetCarTransform().Require<Rigidbody>().IsKinematic()) << "the car holds still";

    // A capture that never comes brings the framing back.
    Click("TakeScreenshot");
    // No picture is delivered after this first click. The button goes away for the capture and
    // must return by itself within three seconds.
    EXPECT_FALSE(PressablePoint("TakeScreenshot"));
    ASSERT_TRUE(WaitFor("TakeScreenshot", 3));

    Click("TakeScreenshot");
    ASSERT_TRUE(ScreenCapture::Pending());
    // The test stands in for the renderer and hands over the picture that was asked for.
    ScreenCapture::Deliver(Bitmap(64, 36));
    ASSERT_TRUE(WaitFor("SaveButton", 3));
    // The file is on disk before SaveButton is pressed. Saving therefore keeps what is there, and
    // discarding has to delete it.
    EXPECT_TRUE(Disk::Exists(folder + "/Screenshot-1.png"));
    Click("SaveButton");

    Click("TakeScreenshot");
    ScreenCapture::Deliver(Bitmap(64, 36));
    ASSERT_TRUE(WaitFor("DiscardButton", 3));
    EXPECT_TRUE(Disk::Exists(folder + "/Screenshot-2.png"));
    Click("DiscardButton");
    EXPECT_FALSE(Disk::Exists(folder + "/Screenshot-2.png"));
    // Discarding must remove the newest picture alone and leave the one saved before it.
    EXPECT_TRUE(Disk::Exists(folder + "/Screenshot-1.png"));
    std::string kept;
    Disk::Real().Read(folder + "/Screenshot-0.png", kept);
    EXPECT_EQ(kept, "kept from before");

    Click("BackButton");
    ASSERT_TRUE(WaitFor("PauseButton"));
    RunFor(1.5f);
    EXPECT_FALSE(Level().IsPaused());
    // Framing held the car by making its body kinematic. Leaving must undo that, or the car could
    // not be driven.
    EXPECT_FALSE(Level().playerCar->GetCarTransform().Require<Rigidbody>().IsKinematic());
}

TEST_F(HudTest, LiftsTheLoadingScreenWhenTheLevelIsReady) {
    StartGame();
    Status().gameType = GameType::FreeRide;
    Status().MarkAsSeen(ShowOneTime::ControlSelect);
    // Goes through the loader and its loading screen, unlike Drive, which opens the scene
    // directly. The settings above must be in place first, because the level reads them as it
    // comes up.
    Game().AssetsLoader().Load(EnumName(GameCities::Rome), EnumName(GUIInterfaceNames::InGameInterface),
                               InterfaceLoadingType::UseLoadingScreen);
    // Waits for the level and the HUD to exist, which is earlier than being ready; the wait for
    // PauseButton covers the rest.
    ASSERT_TRUE(RunUntil([] { return LevelManager::Instance() && Hud(); }, 10));
    // The level says that it is ready once its lighting has loaded, and the HUD takes that up.
    ASSERT_TRUE(WaitFor("PauseButton", 10));
    // The balance is shown with a comma between the thousands.
    EXPECT_EQ(Shown("Amount"), "5,000");
}

} // namespace
} // namespace fc
