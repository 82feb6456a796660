/*
 * Posts key events into the running game and reads back what each control scheme reports, so that
 * the path from keyboard to HUD button or drive lever to InputProperties is tested as a whole.
 * BuildHud makes the buttons and the lever and then binds the keys to them; Hold plays one key
 * press and keeps two records of it. A scheme has to be created and given the lever before Hold is
 * called, since Hold reads from it. The later tests leave Hold out and look at clicks and touch
 * events directly.
 */
#include "game/vehicle/input/DrivingKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/input/MyButton.h"
#include "game/core/input/UserInputManager.h"
#include "game/vehicle/input/AccelerationScript.h"
#include "game/vehicle/input/CameraInput.h"
#include "game/vehicle/input/IUserInput.h"
#include "support/GameTest.h"

namespace fc {
namespace {

/// A HUD of plain buttons, one for each driving control that the layout shows, with the drive lever beside them.
class DrivingKeysTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Without turn buttons, a control whose name starts with "Turn" is left out unless it also
    // ends with "LightButton", so the blinkers stay on the HUD and their keys can still be tested.
    // Binding comes last, once the buttons and the lever are there to be bound.
    void BuildHud(bool withTurnButtons) {
        GameObject& canvas = GameObject::Create("Hud");
        canvas.AddComponent<ui::Canvas>();
        canvas.AddComponent<ui::GridLayout>().columns = 6;
        for (const DrivingKey& control : DrivingKeys())
            if (withTurnButtons || !control.control.starts_with("Turn") || control.control.ends_with("LightButton"))
                canvas.CreateChild(std::string(control.control)).AddComponent<MyButton>();
        lever = canvas.CreateChild("Lever").AddComponent<ui::Slider>().Owner().AddComponent<AccelerationScript>();
        BindDrivingKeys(canvas);
    }

    /// `whileHeld` is the record at the last frame before the key is let go, `record` the one after.
    void Hold(std::string_view key, float seconds = 0.3f) {
        // At sixty frames a second the default 0.3 s comes to about 18 frames held. With zero
        // seconds the loop is skipped: press and release are posted together before a single
        // frame, and `whileHeld` keeps the value of an earlier call.
        Input::Post(KeyEvent{std::string(key)});
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            RunFrames();
            whileHeld = scheme->GetUserInput(false);
        }
        Input::Post(KeyEvent{std::string(key), false});
        RunFrames();
        record = scheme->GetUserInput(false);
    }

    std::unique_ptr<IUserInput> scheme;
    InputProperties whileHeld, record;
    Ref<AccelerationScript> lever;
};

TEST_F(DrivingKeysTest, EverySchemeDrivesFromTheKeyboard) {
    using Flag = bool InputProperties::*;
    constexpr std::pair<const char*, Flag> kSwitches[] = {
        {"Space", &InputProperties::handbrake}, {"N", &InputProperties::engineOn},
        {"Q", &InputProperties::leftBlinker},   {"E", &InputProperties::rightBlinker},
        {"X", &InputProperties::hazardLights},  {"B", &InputProperties::seatbelt},
        {"M", &InputProperties::sportMode},     {"K", &InputProperties::cruiseControl},
    };
    for (const InputOptions option : EnumValues<InputOptions>()) {
        SCOPED_TRACE(EnumName(option));
        // The tilt schemes get a HUD without turn buttons, yet the steering keys below must work
        // for them too.
        const bool tilts = option == InputOptions::TiltLeft || option == InputOptions::TiltRight;
        BuildHud(!tilts);
        scheme = CreateUserInput(option);
        scheme->InitializeInput(1, lever.Get(), nullptr, nullptr);

        // The sign turns the check round for a left key: "A" must give a steerPercent below -0.2,
        // which times -1 is above 0.2. Holding the opposite key afterwards takes the steering back
        // before the next key is tried.
        for (const auto& [key, back, sign] : {std::tuple{"Right", "Left", 1.0f}, {"D", "A", 1.0f}, {"A", "D", -1.0f}}) {
            Hold(key);
            EXPECT_GT(whileHeld.steerPercent * sign, 0.2f) << key;
            Hold(back);
            Hold(key, 0);
        }
        for (const char* key : {"Up", "W"}) {
            Hold(key, 0.5f);
            EXPECT_GT(whileHeld.accelerationPercent, 0.5f) << key;
            Hold(key, 0);
            RunFrames(60);
        }
        for (const char* key : {"Down", "S"}) {
            Hold(key, 0.5f);
            EXPECT_GT(whileHeld.brakePercent, 0.5f) << key;
        }

        Hold("R", 0.1f);
        EXPECT_FALSE(record.driveMode) << "the lever is in reverse";
        for (const auto& [key, flag] : kSwitches) {
            // The state before the press is the record that the previous Hold left, which for the
            // first switch is the one for "R". Comparing with it, and not with a fixed value, lets
            // a switch start either on or off.
            const bool before = record.*flag;
            Hold(key, 0.1f);
            EXPECT_NE(record.*flag, before) << key;
        }
        Hold("L", 0.1f);
        EXPECT_EQ(record.lightsState, 1);
        Hold("I", 0.1f);
        EXPECT_EQ(record.wipersState, 1);
        // Horn and flash last only as long as the key is down, unlike the switches above, so both
        // records are checked.
        for (const auto& [key, flag] : {std::pair{"H", &InputProperties::horn}, {"F", &InputProperties::flash}}) {
            Hold(key, 0.1f);
            EXPECT_TRUE(whileHeld.*flag) << key;
            EXPECT_FALSE(record.*flag) << key;
        }

        // The HUD must be gone at once, because the next pass builds another object called "Hud"
        // and looks it up by that name.
        scheme->DisableInput();
        DestroyImmediate(GameObject::Find("Hud"));
    }
}

TEST_F(DrivingKeysTest, TheCameraKeyClicksTheCameraButton) {
    BuildHud(true);
    int clicks = 0;
    // The comparison adds 1 for the camera button and 0 for another, so one press with its release
    // has to count as a single click.
    UserInputManager::onButtonClick.Add(lever.Get(),
                                        [&](GameObject& button, int) { clicks += button.Name() == "CameraButton"; });
    Input::Post(KeyEvent{"C"});
    RunFrames();
    Input::Post(KeyEvent{"C", false});
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DrivingKeysTest, SchemesStopListeningWhenTheyEndAndCountNoFingerBelowNone) {
    GameObject& area = GameObject::Create("MoveCameraButton");
    GameObject& accelerator = GameObject::Create("AccelerationButton");
    auto camera = std::make_unique<CameraInput>();
    camera->InitializeInput();
    // The release comes without a press. Were the count to drop to -1, the press that follows
    // would bring it to 0 and not to the expected 1.
    UserInputManager::TriggerButtonUpEvent(area, 0);
    EXPECT_EQ(camera->GetCameraInput().inputOnRotateZoomCameraButton, 0) << "a finger that came down unheard";
    UserInputManager::TriggerButtonDownEvent(area, 0);
    EXPECT_EQ(camera->GetCameraInput().inputOnRotateZoomCameraButton, 1);

    scheme = CreateUserInput(InputOptions::ArrowsRight);
    scheme->InitializeInput(1, nullptr, nullptr, nullptr);
    // The level ends: its schemes go, and the buttons of the next scene must reach nobody.
    scheme.reset();
    camera.reset();
    // No expectation follows these events: a scheme still subscribed would be called after its
    // destruction, and the test relies on that making it fail.
    UserInputManager::TriggerButtonDownEvent(accelerator, 0);
    UserInputManager::TriggerButtonUpEvent(area, 0);
    RunFrames();
}

} // namespace
} // namespace fc
