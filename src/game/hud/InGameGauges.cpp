/*
 * Draws the state of the car and the player's money on the driving screen. UpdateInterface takes
 * one set of readings and passes it on to the dials, the lever and the switches, while Update runs
 * the money counter and the chat on its own clock. Members such as seatbelt and fuelWarningOn
 * remember what was last shown, so that most widgets are touched only on a change. The dial's
 * labels are built separately, when the graphics for an electric or other car are chosen.
 */
#include "game/core/text/NumberFormat.h"
#include "game/hud/InGameInterface.h"
#include "game/multiplayer/ChatManager.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/input/MyButton.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/vehicle/input/AccelerationScript.h"
#include "game/vehicle/view/Needle.h"

// The dials, warning lights, switches, money counter and ad notice.
namespace fc {
namespace {

constexpr int kRpmPerLabel = 1000;
/// The tachometer reads this far past the car's top revs.
constexpr int kRevHeadroom = 1000;
// Four ticks split the gap between two labels into five equal parts.
constexpr int kTicksPerLabel = 4;
constexpr float kDamageWarning = 0.85f;
constexpr float kFuelWarning = 0.10f;
/// km/h from which cruise control can be set, and up to which the engine can be switched.
constexpr float kCruiseFromKmh = 20;
constexpr float kEngineSwitchUpToKmh = 10;
// Share of its height that a pedal loses when fully pressed: a reading of 1 scales it to 0.7. The
// brake uses it too.
constexpr float kAcceleratorSqueeze = 0.3f;
// Takes effect only for brake readings above about 1.67, where 1 - 0.3 * brake falls below 0.5.
constexpr float kBrakeSqueezeFloor = 0.5f;
// Per second: at 60 frames a second the brake closes about 8% of the remaining gap in a frame.
constexpr float kBrakeSqueezeRate = 5;

void UpdateNeedle(Needle* needle, float value) {
    if (needle)
        needle->UpdateNeedle(value);
}

void SetPicture(ui::Image* image, const ui::Sprite& sprite) {
    if (image)
        image->sprite = sprite;
}

/// Acts only when the value has changed since it was last shown.
template <class T>
bool Changed(T& shown, T now) {
    if (shown == now)
        return false;
    // The new value is stored before the caller looks at its widget, so a missing widget does not
    // make the same change come up again.
    shown = now;
    return true;
}

void SwitchButton(MyButton* button, bool on) {
    if (button)
        button->SwitchState(on);
}

} // namespace

void InGameInterface::SwitchIndicatorsGraphics(bool electric) {
    if (numberHolder)
        numberHolder->SetActive(!electric);
    if (numberHolderElectric)
        numberHolderElectric->SetActive(electric);
    const IndicatorsGraphics& set = electric ? electricCarIndicators : normalCarIndicators;
    SetPicture(gpsBG, set.gpsBG);
    SetPicture(tachometerABG, set.tachometerABG);
    SetPicture(tachometerBBG, set.tachometerBBG);
    SetPicture(tachometerANeedle, set.tachometerANeedle);
    SetPicture(statusFuelIndicatorNeedle, set.tachometerANeedle);
    SetPicture(statusDamageIndicatorNeedle, set.statusIndicatorNeedle);
    SetPicture(statusCleanIndicatorNeedle, set.statusIndicatorNeedle);
    // The labels depend on maxRPM and rpmNeedleProperties, so both must be set before this call.
    if (!electric)
        SetupSpeedometer();
}

void InGameInterface::SetupSpeedometer() {
    if (!numberHolder || !numberTemplate || maxRPM + kRevHeadroom < -(kRpmPerLabel - 1))
        return;
    // The needle's full sweep is at label `count`; one label more stands beyond it.
    const int count = (maxRPM + kRevHeadroom) / kRpmPerLabel;
    // With maxRPM 7000 and a sweep of -240 degrees, count is 8 and step is -30. The labels run
    // from 1 to 9: label 8 stands at start - 240, the end of the sweep, and label 9 at start -
    // 270.
    const float step = rpmNeedleProperties.degreesToRotate / static_cast<float>(count);
    const float start = rpmNeedleProperties.startAngle;
    for (int i = 0; i <= count; ++i) {
        const float angle = start + step * static_cast<float>(i + 1);
        GameObject& label = Instantiate(numberTemplate, numberHolder);
        label.SetLocalEulerAngles({0, 0, angle});
        if (GameObject* number = label.FindDescendant("RPMNumber")) {
            // The figures stay upright as they go round.
            number->SetLocalEulerAngles({0, 0, -angle});
            if (auto* text = number->GetComponent<ui::Text>())
                text->text = std::to_string(i + 1);
        }
        if (!lineTemplate)
            continue;
        for (int j = 1; j <= kTicksPerLabel; ++j) {
            // Ticks for i = 0 lie between the start and label 1. With a step of -30 they stand 6,
            // 12, 18 and 24 degrees past the start, and the label follows at 30.
            const float tick =
                start + step * static_cast<float>(i) + step / (kTicksPerLabel + 1) * static_cast<float>(j);
            Instantiate(lineTemplate, numberHolder).SetLocalEulerAngles({0, 0, tick});
        }
    }
}

void InGameInterface::UpdateInterface(const InterfaceReadings& readings) {
    for (const Ref<GameObject>& look : accelerationButtons)
        if (look)
            look->SetLocalScale({1, 1 - kAcceleratorSqueeze * readings.acceleration, 1});
    // The accelerator takes its new height at once, while the brake moves towards it by this
    // share. The clamp lets a frame of 0.2 seconds or longer land on the target without
    // overshooting.
    const float brakeShare = Clamp01(kBrakeSqueezeRate * Time::DeltaTime());
    const Vec3 brakeLook{1, std::max(kBrakeSqueezeFloor, 1 - kAcceleratorSqueeze * readings.brake), 1};
    for (const Ref<GameObject>& look : brakeButtons)
        if (look)
            look->SetLocalScale(glm::mix(look->LocalScale(), brakeLook, brakeShare));

    UpdateMinimap(readings.playerPoz, readings.playerRotation);
    UpdateGauges(readings);
    UpdateLever(readings.driveMode);
    UpdateSwitches(readings);
}

void InGameInterface::UpdateGauges(const InterfaceReadings& readings) {
    // An electric car's dial shows the accelerator. Otherwise the revs are divided by the same
    // range that the labels cover: with maxRPM 7000, 4000 revs give 0.5.
    UpdateNeedle(revNeedle, isElectricCar
                                ? readings.acceleration
                                : static_cast<float>(readings.rpm) / static_cast<float>(maxRPM + kRevHeadroom));
    // With the engine off both warnings go out and the three status needles get 0, whatever the
    // readings say.
    const bool damageWarning = readings.engineOn && readings.damage >= kDamageWarning;
    const bool fuelWarning = readings.engineOn && readings.fuel <= kFuelWarning;
    UpdateNeedle(fuelNeedle, readings.engineOn ? readings.fuel : 0);
    UpdateNeedle(damageNeedle, readings.engineOn ? readings.damage : 0);
    UpdateNeedle(cleanNeedle, readings.engineOn ? readings.clean : 0);
    // Changed stands first in the condition so that the state is remembered even when there is no
    // light to switch.
    if (Changed(damageWarningOn, damageWarning) && warningLightDamage)
        warningLightDamage->SetActive(damageWarning);
    if (Changed(fuelWarningOn, fuelWarning) && warningLightFuel)
        warningLightFuel->SetActive(fuelWarning);

    carSpeed = GeneralFunctions::GetSpeed(static_cast<float>(readings.velocity));
    // The limit goes through GetSpeed like the car's own speed, so the two are compared in the
    // same unit.
    if (Changed(cruiseUsable, carSpeed >= GeneralFunctions::GetSpeed(kCruiseFromKmh)) && cruiseButton)
        cruiseButton->interactable = cruiseUsable;
    if (Changed(engineButtonUsable, carSpeed <= GeneralFunctions::GetSpeed(kEngineSwitchUpToKmh)) && startEngineButton)
        startEngineButton->interactable = engineButtonUsable;
    if (speedText)
        speedText->text = std::to_string(carSpeed);
}

// Asks for the drive lever to be moved when the mode changes, by setting targetPosition and
// updateLever. The slider itself is not moved here; the request is dropped once its value is
// within 0.00001 of the target.
void InGameInterface::UpdateLever(bool driveModeNow) {
    if (updateLever && leverSliderScript &&
        std::abs(leverSliderScript->Owner().Require<ui::Slider>().value - targetPosition) < 1e-5f)
        updateLever = false;
    if (!Changed(driveMode, driveModeNow))
        return;
    // Changed has already stored the new mode, so this reads the present one: 0 for drive mode, 1
    // otherwise.
    targetPosition = driveMode ? 0 : 1;
    updateLever = true;
}

void InGameInterface::UpdateSwitches(const InterfaceReadings& readings) {
    if (Changed(cruiseControl, readings.cruiseControl))
        SwitchButton(cruiseButton, cruiseControl);
    if (Changed(leftLight, readings.leftLight))
        SwitchButton(leftLightButton, leftLight);
    if (Changed(rightLight, readings.rightLight))
        SwitchButton(rightLightButton, rightLight);
    if (Changed(seatbelt, readings.seatbelt)) {
        SwitchButton(seatbeltButton, seatbelt);
        // Inside the change check, so the sound accompanies a switch of the belt and does not
        // repeat every frame.
        PlaySound(SoundNames::SeatBelt);
    }
    if (Changed(flash, readings.flash))
        SwitchButton(flashButton, flash);
    if (Changed(horn, readings.horn))
        SwitchButton(hornButton, horn);
    if (Changed(hazardLights, readings.hazardLights))
        SwitchButton(hazardLightsButton, hazardLights);
    if (Changed(handbrakeOn, readings.handbrakeOn))
        SwitchButton(handbrakeButton, handbrakeOn);
    if (Changed(sportMode, readings.sportMode))
        SwitchButton(sportModeButton, sportMode);
    // A light state beyond the last sprite shows the last one: with three sprites, state 5 becomes
    // 2. The limited value is the one remembered, so going from 3 to 5 changes nothing. The outer
    // max keeps the limit at 0 for an empty list.
    const int lastLight = std::max(static_cast<int>(lightsSprites.size()) - 1, 0);
    if (Changed(lightsState, std::min(readings.lightsState, lastLight)) && lightsImage && !lightsSprites.empty())
        lightsImage->sprite = lightsSprites[lightsState];
    // The button knows on and off only, so any state other than 0 lights it.
    if (Changed(wipersState, readings.wipersState))
        SwitchButton(wipersButton, wipersState != 0);
}

// Flashes the buttons without touching the remembered leftLight, rightLight and hazardLights.
// UpdateSwitches therefore does not undo a blink on the next frame; it writes to a button again
// when the reading itself changes.
void InGameInterface::AnimateBlinker(BlinkingType type, bool val) {
    if (type == BlinkingType::Both)
        SwitchButton(hazardLightsButton, val);
    if (type == BlinkingType::LeftBlinker || type == BlinkingType::Both)
        SwitchButton(leftLightButton, val);
    if (type == BlinkingType::RightBlinker || type == BlinkingType::Both)
        SwitchButton(rightLightButton, val);
}

void InGameInterface::Update() {
    // The loader can make the screen a frame before the level initialises it.
    if (initialized)
        UpdateMoney();
    if (chatManager)
        chatManager->UpdateChat(Time::DeltaTime());
}

void InGameInterface::UpdateMoney() {
    // The counter is updated first, so it keeps up with the total even when there is no text to
    // write to.
    if (money.Update(GameStatus().TotalMoney(), Time::DeltaTime()) && moneyAmount)
        moneyAmount->text = FormatNumber(money.Shown());
}

void InGameInterface::StartAdNotice(float seconds) {
    // A countdown still running would go on writing to the same text as the new one.
    adNotice.Stop();
    adNotice = StartRoutine(CountDownToAd(seconds));
}

Routine InGameInterface::CountDownToAd(float seconds) {
    // Whole seconds only: 3.7 shows 3, 2 and 1 for a second apiece, then the final notice for one
    // more before the text is cleared. Below 1 the loop is skipped and the final notice comes at
    // once.
    for (int left = FloorToInt(seconds); left >= 1; --left) {
        if (adShowingInText)
            adShowingInText->text = TextLoaderManager::GetText(TextIds::AdShowingIn, std::to_string(left));
        co_await Seconds{1};
    }
    if (adShowingInText)
        adShowingInText->text = TextLoaderManager::GetText(TextIds::DisplayingAd);
    co_await Seconds{1};
    if (adShowingInText)
        adShowingInText->text.clear();
}

} // namespace fc
