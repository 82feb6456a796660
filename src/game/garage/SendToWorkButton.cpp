/*
 * Switches one garage button between sending the car on show to work and counting down its shift.
 * Refresh picks the state from the company's records, and a timer started in OnCreate rewrites the
 * text once a second while the countdown is in view.
 */
#include "game/garage/SendToWorkButton.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/time/TimeManager.h"
#include "game/garage/GarageManager.h"

namespace fc {
namespace {

constexpr float kTimerIntervalSeconds = 1;
constexpr char kNoCountdown[] = "00:00:00";

int CarOnShow() {
    const GarageManager* garage = GarageManager::Instance();
    // Without a garage there is no car on show, and -1 goes to the company manager as the car's
    // number.
    return garage ? ToInt(garage->CurrentCar()) : -1;
}

} // namespace

void SendToWorkButton::OnCreate() {
    MultichoiceButton::OnCreate();
    companyManager = &GameManager::Instance()->CompanyManager();
    // Its text is the countdown.
    AddStateText(kTimerState, [this] { return Countdown(); });
    InvokeRepeating("UpdateTimer", 0, kTimerIntervalSeconds, [this] { UpdateTimer(); });
}

void SendToWorkButton::OnEnable() {
    // Fills in the countdown about two frames after the button appears, some 0.03 seconds at 60
    // frames a second, instead of waiting for the next one-second tick.
    Invoke("UpdateTimerOnce", 2 * Time::DeltaTime(), [this] { UpdateTimer(); });
}

void SendToWorkButton::Refresh() {
    // Switched on first, because an earlier call may have hidden the button for a car whose shift
    // was finished.
    Owner().SetActive(true);
    const int car = CarOnShow();
    const bool atWork = companyManager->IsAtWork(car);
    SetState(atWork ? kTimerState : kSendToWorkState);
    MultichoiceButton::Refresh();
    if (!atWork && companyManager->IsShiftFinished(car))
        Owner().SetActive(false);
}

void SendToWorkButton::UpdateTimer() {
    // In the other state the text is the button's caption, which the countdown must not overwrite.
    if (State() != kTimerState || !text || !text->Owner().IsActiveInHierarchy())
        return;
    text->text = Countdown();
}

std::string SendToWorkButton::Countdown() const {
    const TimeManager* countdown = companyManager->TimeManagerOf(CarOnShow());
    return countdown ? countdown->GetRemainingTime() : kNoCountdown;
}

} // namespace fc
