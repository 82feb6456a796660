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
    return garage ? ToInt(garage->CurrentCar()) : -1;
}

} // namespace

void SendToWorkButton::OnCreate() {
    MultichoiceButton::OnCreate();
    companyManager = &GameManager::Instance()->CompanyManager();
    InvokeRepeating("UpdateTimer", 0, kTimerIntervalSeconds, [this] { UpdateTimer(); });
}

void SendToWorkButton::OnEnable() {
    Invoke("UpdateTimerOnce", 2 * Time::DeltaTime(), [this] { UpdateTimer(); });
}

void SendToWorkButton::Refresh() {
    Owner().SetActive(true);
    const int car = CarOnShow();
    if (companyManager->IsAtWork(car)) {
        // Its text is the countdown, which has no state text.
        SetState(kTimerState);
        UpdateTimer();
        return;
    }
    SetState(kSendToWorkState);
    MultichoiceButton::Refresh();
    if (companyManager->IsShiftFinished(car))
        Owner().SetActive(false);
}

void SendToWorkButton::UpdateTimer() {
    if (State() != kTimerState || !text || !text->Owner().IsActiveInHierarchy())
        return;
    const TimeManager* countdown = companyManager->TimeManagerOf(CarOnShow());
    text->text = countdown ? countdown->GetRemainingTime() : kNoCountdown;
}

} // namespace fc
