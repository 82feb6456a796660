/*
 * Builds a grid of day tiles from a template, keeps each tile's state in step with the saved
 * progress, and pays out the prize when the ready one is pressed. Start overlays the remote
 * amounts on the defaults and then creates the tiles, which keep their own copy of their prize.
 * UpdateButtonStates derives every tile's state from the number of days claimed, and runs again
 * after a claim. While the next day is not ready, a repeating call refreshes its countdown until
 * the manager's event turns that tile claimable.
 */
#include "game/menus/DailyRewardPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/storage/RecordJson.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyRewardManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarPrices.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/time/TimeManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/DailyButtonScript.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/SourceModels.h"

namespace fc {
using widgets::SetText;
namespace {

constexpr std::string_view kCountdown = "ShowRemainingTime";
constexpr std::string_view kTilePrefix = "Day_";

} // namespace

DailyRewardPopup::DailyRewardPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
}

// The list must hold at least one entry, as the first one is read without a check.
int DailyRewardPopup::CarDay() {
    return GameManager::Instance()->GameStatus().daysForCarRewards.front();
}

void DailyRewardPopup::Start() {
    GenericPopup::Start();
    dailyRewardManager = GameManager::Instance()->DailyRewardManager();
    dailyRewardTimeManager = dailyRewardManager->GetTimeManager();

    for (const RemoteDailyRewardData& remote : FirebaseManager::RewardDailyRewardData()) {
        // A day that the calendar does not have is left alone.
        if (remote.id < 0 || remote.id >= kDays) {
            Log::Warning("No day {} in the daily reward's calendar", remote.id);
            continue;
        }
        // Remote ids count from 0, so id 0 changes day 1. This has to happen before the tiles are
        // made, because they take their amounts once.
        dollarsPrizes[static_cast<std::size_t>(remote.id)] = remote.credits;
        coinsPrizes[static_cast<std::size_t>(remote.id)] = remote.coins;
    }

    dailyRewardManager->onDailyRewardReady.Add(this, &DailyRewardPopup::DailyRewardPopup_onDailyRewardReady);
    SetText(titleText, TextLoaderManager::GetText(TextIds::DailyRewards));

    if (dayButtonPrefab) {
        // The template sits inside the grid it fills, so its parent is where the copies go.
        GameObject& grid = *dayButtonPrefab->Owner().Parent();
        const CarName car = GameStatus().carsForDailyRewards.front();
        for (int i = 0; i < kDays; ++i) {
            GameObject& tileObject = Clone(dayButtonPrefab->Owner(), &grid);
            auto& tile = tileObject.Require<DailyButtonScript>();
            // The index counts from 0 and the car day from 1: a car day of 7 is the tile at index
            // 6.
            if (i + 1 == CarDay())
                tile.Initialize(carRewardSprite.empty() ? ui::Sprite{} : carRewardSprite.front(), car);
            else
                tile.Initialize(coinsPrizes[static_cast<std::size_t>(i)], dollarsPrizes[static_cast<std::size_t>(i)]);
            tileObject.SetName(std::string(kTilePrefix) + std::to_string(i));
            tileObject.SetActive(true);
        }
    }
    UpdateButtonStates();
}

void DailyRewardPopup::OnDestroy() {
    GenericPopup::OnDestroy();
    // The repeating call and the event handler both use this popup, so both are released with it.
    CancelInvoke(kCountdown);
    if (dailyRewardManager)
        dailyRewardManager->onDailyRewardReady.Remove(this, &DailyRewardPopup::DailyRewardPopup_onDailyRewardReady);
}

std::vector<DailyButtonScript*> DailyRewardPopup::Tiles() const {
    std::vector<DailyButtonScript*> tiles;
    if (!dayButtonPrefab)
        return tiles;
    const GameObject& grid = *dayButtonPrefab->Owner().Parent();
    // Child 0 is the template, which is not a day; the copies follow it in calendar order.
    for (int i = 1; i < grid.ChildCount(); ++i)
        if (auto* tile = grid.Child(i).GetComponent<DailyButtonScript>())
            tiles.push_back(tile);
    return tiles;
}

void DailyRewardPopup::UpdateButtonStates() {
    const GameStatusTracker& status = GameStatus();
    // With 3 days claimed, next is 4: tiles 1 to 3 are past, tile 4 is ready or counting down, and
    // the rest are in the future.
    const int next = status.DailyRewardClaimed() + 1;
    const std::vector<DailyButtonScript*> tiles = Tiles();
    for (int p = 1; p <= static_cast<int>(tiles.size()); ++p) {
        DailyButtonScript& tile = *tiles[static_cast<std::size_t>(p - 1)];
        // Numbering runs on across cycles: in iteration 1 the third tile shows 3 + 12 * 1 = 15.
        const int dayNumber = p + kDays * status.DailyRewardIteration();
        if (p < next) {
            tile.SetState(DayState::Past, dayNumber);
        } else if (p > next) {
            tile.SetState(DayState::FutureDay, dayNumber);
        } else if (status.DailyRewardStatus() == DayState::ReadyToClaim) {
            currentDayScript = tile;
            tile.SetState(DayState::ReadyToClaim, dayNumber);
        } else {
            currentDayScript = tile;
            dailyRewardTimeManager = dailyRewardManager->GetTimeManager();
            tile.SetState(DayState::CurrentDay, dayNumber);
            // This method can run more than once, so the old repeat is cancelled before a new one
            // starts.
            CancelInvoke(kCountdown);
            InvokeRepeating(kCountdown, kCountdownIntervalSeconds, kCountdownIntervalSeconds,
                            [this] { ShowRemainingTime(); });
            // The first repeat comes only after the interval, so the time is drawn once at once.
            ShowRemainingTime();
        }
    }
}

void DailyRewardPopup::ShowRemainingTime() {
    if (currentDayScript)
        currentDayScript->UpdateTime(dailyRewardTimeManager ? dailyRewardTimeManager->GetRemainingTime()
                                                            : std::string("00:00:00"));
}

void DailyRewardPopup::DailyRewardPopup_onDailyRewardReady(const std::string& /*name*/) {
    CancelInvoke(kCountdown);
    // Setting the state also rewrites the day number, so the tile is handed its own number back.
    if (currentDayScript)
        currentDayScript->SetState(DayState::ReadyToClaim, currentDayScript->GetDayNumber());
}

void DailyRewardPopup::PerformClickActions(GameObject& button, int id) {
    GenericPopup::PerformClickActions(button, id);
    if (button.Name().find("Day") == std::string::npos)
        return;
    // The state is checked here as well, so a press on a tile that is not ready pays nothing.
    if (auto* tile = button.GetComponent<DailyButtonScript>(); tile && tile->GetState() == DayState::ReadyToClaim)
        Claim(*tile);
}

void DailyRewardPopup::Claim(DailyButtonScript& tile) {
    CancelInvoke(kCountdown);
    GameStatusTracker& status = GameStatus();
    // A copy, so the amounts stay fixed through the payout and the events sent after it.
    const DailyPrize prize = tile.GetPrizeValue();
    // The hidden template holds index 0, so a tile's sibling index is already its day counted from
    // 1.
    const int dayOfCycle = tile.Owner().SiblingIndex();
    // Worked out before the claim is recorded, so the events carry the number the tile showed even
    // if the iteration moves on.
    const int dayNumber = dayOfCycle + kDays * status.DailyRewardIteration();

    // The prizes, the car and the day marked as claimed land together: a crash can neither lose them nor let the day
    // be claimed again.
    RecordBatch batch;
    status.AddMoney(prize.dollars);
    status.AddCoins(prize.coins);
    status.AddAllTimeMoney(prize.dollars);
    status.AddAllTimeCoins(prize.coins);
    FirebaseSessionInformation::Current().ClaimedDailyReward = true;

    // The car day goes by its place in the calendar: a day whose prizes are set to nothing gives nothing.
    if (dayOfCycle == CarDay()) {
        // A car the player already has is paid out as its price converted to coins.
        if (CarDealer::IsCarOwned(prize.car))
            status.AddCoins(ExtensionMethods::ToCoins(CarPrices::GetCarPrice(prize.car)));
        else
            CarDealer::BuyCar(prize.car, true);
    }

    dailyRewardManager->PrizeWasClaimed();
    status.SaveGameStatus(true);
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);
    // The claimed day has changed the status, so all tiles are worked out afresh from it.
    UpdateButtonStates();
    FirebaseManager::SendSourceEvent(FirebaseDailyReward(dayNumber, prize.coins, "coins"));
    FirebaseManager::SendSourceEvent(FirebaseDailyReward(dayNumber, prize.dollars, "money"));
}

} // namespace fc
