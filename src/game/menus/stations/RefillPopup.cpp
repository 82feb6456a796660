/*
 * Sells a full tank for money, coins or a video, both at a pump and when the car has run dry.
 * `Start` reads the fuel once and fixes the prices and `isEmpty`, on which the texts, the purchase
 * and the closing then depend. At a pump, closing just closes; over an empty tank it means leaving
 * for the garage with a splash of fuel.
 */
#include "game/menus/stations/RefillPopup.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/consumables/FuelManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/stations/StationPrices.h"

namespace fc {
namespace {

using widgets::SetText;

/// What a player who closes over an empty tank takes home, so that the car is not empty next time.
constexpr float kSplashOfFuel = 0.05f;

std::string Text(TextIds id) {
    return TextLoaderManager::GetText(id);
}

// Switches the object around the label, so that whatever else it holds goes too. A missing label
// or parent is skipped.
void ShowParent(ui::Text* label, bool shown) {
    if (label && label->Owner().Parent())
        label->Owner().Parent()->SetActive(shown);
}

} // namespace

RefillPopup::RefillPopup() {
    OnClick("BuyButton", [this] { Buy(false); });
    OnClick("BuyCoinsButton", [this] { Buy(true); });
    OnClick("WatchVideoButton", [this] {
        WatchVideo([this] {
            if (FuelManager* fuel = FuelManager::Instance())
                fuel->FuelBought(1, false);
            ClosePopup();
        });
    });
}

void RefillPopup::Start() {
    StationPopup::Start();
    for (ui::Text* label : {refillTitleText.Get(), refillText.Get(), refillCoinsText.Get(), refillVideoText.Get()})
        SetText(label, Text(TextIds::Refill));
    SetText(descriptionRefillText, Text(TextIds::DescriptionRefill));
    SetText(descriptionRefillCoinsText, Text(TextIds::DescriptionRefillCoins));
    SetText(descriptionRefillVideoText, Text(TextIds::DescriptionRefillCoins));

    // Without a fuel manager the tank counts as full, so the popup behaves as at a pump.
    const float fuel = FuelManager::Instance() ? FuelManager::Instance()->GetCurrentFuelPercentage() : 1;
    // Only exactly 0 counts as empty: at 0.01 the popup still treats the stop as a visit to a
    // pump.
    isEmpty = fuel == 0;
    const RefillPrice prices = PriceOfRefill(fuel);
    price = prices.money;
    priceCoins = prices.coins;
    // At a pump every way fills the tank where the car stands, which needs no saying.
    if (!isEmpty)
        for (ui::Text* label :
             {descriptionRefillText.Get(), descriptionRefillCoinsText.Get(), descriptionRefillVideoText.Get()})
            ShowParent(label, false);
    if (fuelLevel)
        fuelLevel->fillAmount = fuel;
    UpdatePopup(isEmpty);
    SetPrice(refillPrice, price);
    SetPrice(refillCoinsPrice, priceCoins);
}

void RefillPopup::UpdatePopup(bool empty) {
    if (descriptionText) {
        descriptionText->text = Text(empty ? TextIds::YourTankIsEmpty : TextIds::TopUpYourTank);
        descriptionText->color = empty ? redColor : whiteColor;
    }
    if (descriptionImage) {
        descriptionImage->sprite = empty ? redIcon : whiteIcon;
        descriptionImage->color = empty ? redColor : whiteColor;
    }
}

void RefillPopup::CloseButtonPressed() {
    PlaySound(SoundNames::ButtonClick);
    if (!isEmpty) {
        ClosePopup();
        return;
    }
    // If the player does not leave, the popup stays open and no fuel is given, so closing cannot
    // be used to drive on for free. Otherwise the tank gains 0.05, a twentieth.
    if (!LeaveForGarage())
        return;
    if (FuelManager* fuel = FuelManager::Instance())
        fuel->FuelBought(kSplashOfFuel, false);
}

void RefillPopup::Buy(bool withCoins) {
    const bool sold = Sell(withCoins ? priceCoins : price, withCoins, "RefuelCar", [this, withCoins] {
        if (FuelManager* fuel = FuelManager::Instance())
            fuel->FuelBought(1, isEmpty && !withCoins);
    });
    if (!sold)
        return;
    ClosePopup();
    PlaySound(SoundNames::RefillCar);
    ChallengesManager::CountDailyAction(&DailyChallanges::refillNumber);
}

} // namespace fc
