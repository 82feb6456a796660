#include "game/garage/Purchase.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/RecordJson.h"
#include "game/career/ChallengesManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"

namespace fc {
namespace {

struct LastPurchase {
    std::int64_t frame = -1;
};

} // namespace

bool CanAfford(Wallet wallet, int price) {
    const GameStatusTracker& status = GameManager::Instance()->GameStatus();
    return price >= 0 && (wallet == Wallet::Money ? status.TotalMoney() : status.TotalCoins()) >= price;
}

bool Purchase(Wallet wallet, int price, const std::function<void()>& store) {
    // One a frame: two taps that arrive together would pay the second at a price that no one has seen yet.
    std::int64_t& lastFrame = Global<LastPurchase>().frame;
    GameStatusTracker& status = GameManager::Instance()->GameStatus();
    const int balance = wallet == Wallet::Money ? status.TotalMoney() : status.TotalCoins();
    if (price < 0 || balance < price || lastFrame == Time::FrameCount())
        return false;
    lastFrame = Time::FrameCount();
    // The price and what it bought land together: a crash between the two saves would give the thing away or lose
    // the money.
    RecordBatch batch;
    if (wallet == Wallet::Money)
        status.SetTotalMoney(balance - price);
    else
        status.SetTotalCoins(balance - price);
    store();
    status.SaveGameStatus(true);
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);
    return true;
}

void CountForDailyChallenges(int DailyChallanges::*counter) {
    ++(GameManager::Instance()->ChallengesManager().savedChallenges.*counter);
    ChallengesManager::TriggerDailyChallengesUpdateEvent();
}

} // namespace fc
