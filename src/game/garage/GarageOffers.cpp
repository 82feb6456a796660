// The garage's offers besides a plain purchase: timed sales, free coins for a video, cars for a video, the daily
// reward's car and a car for a share.

#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/NumberFormat.h"
#include "game/core/time/SavedTime.h"
#include "game/core/time/TimeManagerWrapper.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/GarageInterface.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/ExternalLinks.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

#include <fmt/format.h>

#include <cmath>

namespace fc {
namespace {

struct FreeCredits {
    /// The next moment at which free coins can be claimed, for every garage screen of the run.
    DateTime creditsTime;
};

constexpr std::string_view kSaleTimerPrefix = "Discount_";
constexpr float kSecondsPerMinute = 60;

using widgets::SetText;
using widgets::Show;

GameStatusTracker& Status() {
    return GameManager::Instance()->GameStatus();
}

/// The garage screen on show, if it is.
GarageInterface* ShownGarage() {
    GameObject* screen = GameManager::Instance()->AssetsLoader().GetCurrentInterface();
    return screen != nullptr ? screen->GetComponent<GarageInterface>() : nullptr;
}

/// Gives the car for nothing, selects it and tells whoever is showing the garage.
void GrantCar(CarName car, int value, std::string_view currency) {
    CarDealer::BuyCar(car, true);
    Status().SaveGameStatus(false);
    if (!currency.empty())
        FirebaseManager::SendSinkEvent(FirebaseNewCarSinkModel(
            EnumName(car), EnumName(CarDefaults::GetCarCaracteristics(car).category), value, currency));
    if (GarageInterface* garage = ShownGarage())
        garage->RefreshUI();
    GameManager::Instance()->SoundLoader().AddFxSound(SoundNames::BuyCar);
    ChallengesManager::TriggerLifetimeChallengesUpdateEvent();
}

} // namespace

std::string GarageInterface::SaleTimerName(CarName car) {
    return std::string(kSaleTimerPrefix) + EnumName(car);
}

std::string GarageInterface::DiscountText(float percent) {
    return fmt::format("{}% OFF", static_cast<int>(percent));
}

// Sales

bool GarageInterface::CarAtSale() {
    GameStatusTracker& status = GameStatus();
    const CarName car = ShownCar();
    const std::optional<SaleCar> sale = status.GetSaleCar(car);
    if (!sale || CarDealer::IsCarOwned(car))
        return false;
    SetText(moneyDiscountText, DiscountText(sale->creditsDiscount));
    SetText(coinsDiscountText, DiscountText(sale->coinsDiscount));
    SetText(oldMoneyText, FormatNumber(static_cast<std::int64_t>(sale->fullValueCredits)));
    SetText(oldCoinsText, FormatNumber(static_cast<std::int64_t>(sale->fullValueCoins)));
    SetText(newMoneyText, FormatNumber(static_cast<std::int64_t>(sale->discValueCredits)));
    SetText(newCoinsText, FormatNumber(static_cast<std::int64_t>(sale->discValueCoins)));
    switch (status.GetSaleCarStatus(car)) {
        case SaleStatus::InProgress: return true;
        case SaleStatus::Done: return false;
        case SaleStatus::None:
            status.AddSaleCar(car);
            status.SaveGameStatus(false);
            return true;
    }
    return false;
}

void GarageInterface::AddSaleTimer() {
    ShowDiscounts(true);
    const CarName car = ShownCar();
    const std::optional<SaleCar> sale = GameStatus().GetSaleCar(car);
    if (!sale)
        return;
    const double seconds = std::trunc(sale->timeForDiscount) * kSecondsPerMinute;
    // The countdown lives on the root object and its expiry needs no screen, so a sale that ends during a drive ends.
    GameManager::Instance()->TimeManagerWrapper().CreateNewTimeManager(
        SaleTimerName(car), seconds, &GarageInterface::SaleTimeExpire, true, true, false);
}

void GarageInterface::ShowDiscounts(bool show) {
    Show(discountButtonMoney, show);
    Show(discountButtonCoins, show);
    if (show && !IsCarBuyableWithCredits())
        Show(discountButtonMoney, false);
}

void GarageInterface::SaleTimeExpire(const std::string& name) {
    // All that follows the prefix: a limousine's name has an underscore of its own.
    const std::optional<CarName> car = std::string_view(name).starts_with(kSaleTimerPrefix)
                                           ? ParseEnum<CarName>(std::string_view(name).substr(kSaleTimerPrefix.size()))
                                           : std::nullopt;
    if (!car)
        return;
    GameStatusTracker& status = Status();
    status.SaleCarDone(*car);
    status.SaveGameStatus(false);
    TriggerSaleCarExpireEvent(*car);
}

void GarageInterface::OnSaleExpired(CarName car) {
    // The car on sale is one that the player does not own, so it is the car shown that matters, not the active one.
    if (car != ShownCar() && car != CarDealer::ActiveCarName())
        return;
    CancelInvoke();
    UpdateButtons();
}

// Free coins

void GarageInterface::SetupFreeCredit(int amount) {
    freeCreditsAmount = amount;
    FreeCredits& credits = Global<FreeCredits>();
    // A clock put back makes the last claim look to be in the future; the wait is never longer than a full one.
    const DateTime now = WallClock::Now();
    credits.creditsTime = std::min(FromTicks(GameStatus().LastFreeCreditsTime()), now) + freeCreditsTime;
    if (freeCoinsButton)
        if (auto* button = freeCoinsButton->GetComponent<ui::Control>())
            button->interactable = credits.creditsTime <= now;
    StartRoutine(FreeCreditsTimer());
}

Routine GarageInterface::FreeCreditsTimer() {
    while (true) {
        ShowFreeCredits();
        co_await RealSeconds{1};
    }
}

void GarageInterface::ShowFreeCredits() {
    // A car for a video can be had only while there is a video to watch.
    if (auto* watch = watchAdButton ? watchAdButton->GetComponentInChildren<ui::Control>(true) : nullptr)
        watch->interactable = AdsManager::RewardedVideoAvailable();
    if (!freeCoinsButton)
        return;
    freeCoinsButton->SetActive(AdsManager::RewardedVideoAvailable());
    const double left = Global<FreeCredits>().creditsTime - WallClock::Now();
    const bool waiting = left > 0;
    if (auto* animator = freeCoinsButton->GetComponent<Animator>())
        animator->SetBool("Active", !waiting);
    if (auto* button = freeCoinsButton->GetComponent<ui::Control>())
        button->interactable = !waiting;
    Show(freeCoinsFreeText, !waiting);
    Show(freeCoinsAmountText, !waiting);
    Show(freeCoinsTimerText, waiting);
    if (waiting) {
        const int seconds = static_cast<int>(left);
        SetText(freeCoinsTimerText, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    } else {
        SetText(freeCoinsAmountText, std::to_string(freeCreditsAmount));
    }
}

void GarageInterface::ClaimFreeCredits() {
    if (Global<FreeCredits>().creditsTime > WallClock::Now())
        return;
    AdsManager::ShowRewardedVideo(this, [this] { AwardFreeCredits(); });
}

void GarageInterface::AwardFreeCredits() {
    GameStatusTracker& status = GameStatus();
    status.SetTotalCoins(status.TotalCoins() + freeCreditsAmount);
    status.SetAllTimeCoins(status.AllTimeCoins() + freeCreditsAmount);
    const DateTime now = WallClock::Now();
    Global<FreeCredits>().creditsTime = now + freeCreditsTime;
    status.SetLastFreeCreditsTime(ToTicks(now));
    status.SaveGameStatus(false);
    RefreshUI();
    ShowFreeCredits();
}

// Cars for a video, the daily reward or a share

void GarageInterface::UnlockCarWithRewardedVideo() {
    const CarName car = ShownCar();
    const int price = carValue;
    // The reward is for the car that the video was started for, whatever the screen shows when it ends, and it is
    // granted even if the screen has gone by then.
    AdsManager::ShowRewardedVideo(GameManager::Instance(), [car, price] {
        const GameStatusTracker& status = Status();
        if (CarDealer::IsCarOwned(car) ||
            std::ranges::find(status.carsForRewardedVideos, car) == status.carsForRewardedVideos.end())
            return;
        GrantCar(car, price, "money");
    });
}

void GarageInterface::ShareComplete() {
    const CarName car = ShownCar();
    const GameStatusTracker& status = GameStatus();
    if (CarDealer::IsCarOwned(car) || std::ranges::find(status.carsForFbShare, car) == status.carsForFbShare.end())
        return;
    const std::string page = ExternalLinks::InstagramPageURL();
    if (!page.empty())
        ExternalLinks::Open(page);
    GrantCar(car, 0, {});
}

} // namespace fc
