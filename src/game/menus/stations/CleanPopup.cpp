/*
 * Sells a wash for money or a video, at a price set by the dirt on the car. Both ways end in
 * `Wash`, and closing sends the car wash a refusal, so each way out gives the waiting bay its
 * answer.
 */
#include "game/menus/stations/CleanPopup.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/consumables/CleannesManager.h"
#include "game/city/stations/CarWash.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/stations/StationPrices.h"

namespace fc {
using widgets::SetText;

CleanPopup::CleanPopup() {
    OnClick("BuyButton", [this] {
        // When `Sell` refuses, neither the sound nor the daily count follows, and the popup stays
        // open for another choice.
        if (!Sell(price, false, "WashCar", [this] { Wash(); }))
            return;
        PlaySound(SoundNames::CarWash);
        ChallengesManager::CountDailyAction(&DailyChallanges::washNumber);
    });
    OnClick("WatchVideoButton", [this] { WatchVideo([this] { Wash(); }); });
}

void CleanPopup::Start() {
    StationPopup::Start();
    // The value is used as dirt, not cleanness: it fills the dirt image and sets the price.
    // Without a manager it counts as 0.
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
