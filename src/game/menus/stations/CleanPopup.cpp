#include "game/menus/stations/CleanPopup.h"

#include "engine/storage/RecordJson.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/consumables/CleannesManager.h"
#include "game/city/stations/CarWash.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/stations/StationPrices.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {
using widgets::SetText;

CleanPopup::CleanPopup() {
    OnClick("BuyButton", [this] {
        GameStatusTracker& status = GameStatus();
        if (!CanAfford(price, status.TotalMoney()))
            return;
        // The wash and its price land together.
        RecordBatch batch;
        status.SetTotalMoney(status.TotalMoney() - price);
        Wash();
        CommitPurchase(batch);
        PlaySound(SoundNames::CarWash);
        ChallengesManager::CountDailyAction(&DailyChallanges::washNumber);
        FirebaseManager::SendSinkEvent(FirebaseItemSinkModel("gameplay", "WashCar", price, "money"));
    });
    OnClick("WatchVideoButton", [this] { WatchVideo([this] { Wash(); }); });
}

void CleanPopup::Start() {
    StationPopup::Start();
    const float dirt = CleannesManager::Instance() ? CleannesManager::Instance()->GetCurrentCleannessPercentage() : 0;
    price = PriceOfWash(dirt);
    SetText(cleanTitleText, TextLoaderManager::GetText(TextIds::CarWash));
    SetText(cleanText, TextLoaderManager::GetText(TextIds::Clean));
    SetText(cleanVideoText, TextLoaderManager::GetText(TextIds::Clean));
    SetText(descriptionText, TextLoaderManager::GetText(TextIds::CleanYourCar));
    if (dirtLevel)
        dirtLevel->fillAmount = dirt;
    SetPrice(cleanPrice, price);
}

void CleanPopup::Wash() {
    if (CleannesManager* cleanness = CleannesManager::Instance())
        cleanness->CarWashed();
    CarWash::TriggerStartWashingEvent(true);
    ClosePopup();
}

void CleanPopup::CloseButtonPressed() {
    PlaySound(SoundNames::ButtonClick);
    CarWash::TriggerStartWashingEvent(false);
    ClosePopup();
}

} // namespace fc
