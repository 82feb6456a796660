/*
 * Keeps the last known state of a car's switches and passes changes on to virtual Update methods,
 * which a particular view overrides to show them. Initialize creates the horn sound, both wipers
 * and the blinker that the later methods use, so it has to run before them. CarGraphicsUpdate
 * compares each incoming state with the stored one, Refresh replays stored values without
 * comparing, and StopUpdating quiets the view but forgets only the horn, so that the next Refresh
 * can bring the rest back.
 */
#include "game/vehicle/view/GenericCarGraphics.h"

#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/vehicle/sound/CarSounds.h"
#include "game/vehicle/view/Blinker.h"
#include "game/vehicle/view/Wiper.h"

namespace fc {
namespace {

/// Remembers the value, and says whether it is new.
template <class T>
bool Changed(T& stored, T value) {
    // The new value is stored as it is compared, so a brake held over several frames gives true
    // once and then false until it is released.
    return std::exchange(stored, value) != value;
}

void Switch(Blinker& blinker, BlinkingType type, bool on, bool isMine) {
    if (on)
        blinker.StartBlinking(type, isMine);
    else
        blinker.StopBlinking(type, isMine);
}

} // namespace

void GenericCarGraphics::Initialize(bool, float, float, std::shared_ptr<CarSounds> sounds, GameMode, TimeOfDay) {
    // Without sounds an empty set stands in, since the clips are read through this pointer here
    // and in InitializeBlinker.
    carSounds = sounds ? std::move(sounds) : std::make_shared<CarSounds>();

    GameManager& game = *GameManager::Instance();
    hornSound.emplace(carSounds->horn, &game.Owner());
    game.SoundLoader().AddSpecialSound(*hornSound, true);
    hornSound->StopSound();

    // Chosen once, so silentWipers has to be set before Initialize.
    const CarSounds::Clip up = silentWipers ? nullptr : carSounds->wiperUp;
    const CarSounds::Clip down = silentWipers ? nullptr : carSounds->wiperDown;
    wiperLeft = Owner().AddComponent<Wiper>().Initialize(wiperLeftProperties, up, down);
    wiperRight = Owner().AddComponent<Wiper>().Initialize(wiperRightProperties, up, down);
    blinkers = Owner().AddComponent<Blinker>();
}

void GenericCarGraphics::InitializeBlinker(GameObject* left, GameObject* right) {
    blinkers->Initialize(left, right, carSounds->blinkerOn, carSounds->blinkerOff, false);
}

void GenericCarGraphics::Refresh() {
    UpdateBrakeLights(brake);
    UpdateWipers(wipersState, isInteriror);
    UpdateHandbrakeLight(handbrake);
    UpdateLeftBlinker(blinkLeft, true);
    UpdateRightBlinker(blinkRight, true);
    UpdateHazardLights(hazardLights, true);
    UpdateReverseLights(reverse);
    UpdateSportMode(sportMode);
    UpdateCruiseControl(cruiseControl);
}

void GenericCarGraphics::StopUpdating() {
    for (const BlinkingType type : {BlinkingType::Both, BlinkingType::RightBlinker, BlinkingType::LeftBlinker})
        blinkers->StopBlinking(type, true);
    // The view's own wipersState stays as it was, so Refresh can start the arms again; false mutes
    // them while they park.
    wiperLeft->UpdateWiperState(0, false);
    wiperRight->UpdateWiperState(0, false);
    // This view will not hear of the button's release.
    if (Changed(horn, false))
        UpdateHornSound(false);
}

void GenericCarGraphics::CarGraphicsUpdate(const CarViewState& state) {
    if (Changed(brake, state.brake))
        UpdateBrakeLights(brake);
    if (Changed(horn, state.horn))
        UpdateHornSound(horn);
    if (Changed(handbrake, state.handbrake))
        UpdateHandbrakeLight(handbrake);
    if (Changed(sportMode, state.sportMode))
        UpdateSportMode(sportMode);
    if (Changed(cruiseControl, state.cruiseControl))
        UpdateCruiseControl(cruiseControl);
    if (Changed(wipersState, state.wipersState)) {
        // Stored beside the wiper state so that Refresh can repeat both.
        isInteriror = state.isInterior;
        UpdateWipers(wipersState, isInteriror);
    }
    if (Changed(seatbelt, state.seatbelt))
        UpdateSeatbelt(seatbelt);
    if (Changed(hazardLights, state.hazardLights))
        UpdateHazardLights(hazardLights, true);
    if (Changed(engineOn, state.engineOn))
        UpdateEngineOn(engineOn);
    // lowFuel starts as true, so a first state with enough fuel counts as a change and reaches the
    // view as false.
    if (Changed(lowFuel, state.lowFuel))
        UpdateLowFuel(lowFuel);
    if (Changed(blinkLeft, state.blinkLeft))
        UpdateLeftBlinker(blinkLeft, true);
    if (Changed(blinkRight, state.blinkRight))
        UpdateRightBlinker(blinkRight, true);
    if (Changed(reverse, state.reverse))
        UpdateReverseLights(reverse);
    // Sent every time, changed or not, because a smoothed needle needs a step per frame to near
    // its target. Coming after the switches, these calls see the new engineOn.
    CarInteriorUpdate(state.RPM, state.fuelPercent, state.speed, state.steerPercent);
    CarExteriorUpdate(state.speed);
}

void GenericCarGraphics::UpdateWipers(int state, bool isInterior) {
    wiperLeft->UpdateWiperState(state, isInterior);
    wiperRight->UpdateWiperState(state, isInterior);
}

void GenericCarGraphics::UpdateHazardLights(bool on, bool isMine) {
    Switch(*blinkers, BlinkingType::Both, on, isMine);
}

void GenericCarGraphics::UpdateLeftBlinker(bool blink, bool isMine) {
    Switch(*blinkers, BlinkingType::LeftBlinker, blink, isMine);
}

void GenericCarGraphics::UpdateRightBlinker(bool blink, bool isMine) {
    Switch(*blinkers, BlinkingType::RightBlinker, blink, isMine);
}

void GenericCarGraphics::UpdateHornSound(bool on) {
    // Empty before Initialize and after OnDestroy.
    if (!hornSound)
        return;
    if (on)
        hornSound->PlaySound();
    else
        hornSound->StopSound();
}

} // namespace fc
