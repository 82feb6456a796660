/*
 * Moves one arm between 0 and 1 of its sweep and poses it whenever that share changes.
 * UpdateWiperState only sets the mode and pace; Update does the moving through Advance, which
 * hands over to Turn at either end.
 */
#include "game/vehicle/view/Wiper.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {

Wiper& Wiper::Initialize(const NeedleProperties& wiperProperties, std::shared_ptr<AudioClip> up,
                         std::shared_ptr<AudioClip> down) {
    properties = wiperProperties;
    wiperUp = std::move(up);
    wiperDown = std::move(down);
    Pose();
    return *this;
}

void Wiper::UpdateWiperState(int newState, bool interior) {
    state = newState;
    isInterior = interior;
    // State 0 leaves the speed alone, so the arm parks at the pace it had.
    if (state == 1 || state == 2) {
        wiperSpeed = state == 1 ? slowSpeed : highSpeed;
        currentDownStopTime = state == 1 ? downStopTimeSlow : downStopTimeHigh;
    }
}

void Wiper::Update() {
    const float before = percent;
    Advance();
    if (percent != before)
        Pose();
}

void Wiper::Advance() {
    constexpr float kParkingPercent = 0.1f;
    if (state == 0 && percent < kParkingPercent) {
        percent = 0;
        return;
    }
    percent += wiperSpeed * direction * Time::DeltaTime();
    if (percent > 1)
        Turn(0, wiperUp);
    else if (percent < 0)
        Turn(currentDownStopTime, wiperDown);
}

void Wiper::Turn(float restSeconds, const std::shared_ptr<AudioClip>& clip) {
    // Clamping holds the arm at the end, and each following frame oversteps and comes back here,
    // adding to stopTime until the rest is over. At the top the rest is 0, so it turns on the
    // first frame.
    percent = Clamp01(percent);
    stopTime += Time::DeltaTime();
    if (stopTime <= restSeconds)
        return;
    direction = -direction;
    stopTime = 0;
    if (isInterior && clip)
        GameManager::Instance()->SoundLoader().AddFxSound(clip, false);
}

void Wiper::Pose() {
    if (properties.objToRotate)
        properties.objToRotate->SetLocalEulerAngles(properties.AngleAt(percent) * properties.Axis());
}

} // namespace fc
