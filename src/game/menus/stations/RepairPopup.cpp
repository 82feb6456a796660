/*
 * Measures the car's damage once, in Start, and everything later works from that reading: the
 * price, the look of the popup, and whether closing returns to the drive or leaves for the garage.
 * The money button goes through Sell and the video button through WatchVideo, and both end in
 * RepairCar, which mends the car and closes the popup.
 */
#include "game/menus/stations/RepairPopup.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/career/consumables/DamageManager.h"
#include "game/city/level/LevelManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/stations/StationPrices.h"

namespace fc {
namespace {

using widgets::SetText;

/// Mended for a player who closes over a broken car, so that it is not broken next time.
constexpr float kFirstAid = 0.05f;

std::string Text(TextIds id) {
    return TextLoaderManager::GetText(id);
}

} // namespace

RepairPopup::RepairPopup() {
    OnClick("BuyButton", [this] { Sell(price, false, "RepairCar", [this] { RepairCar(); }); });
    OnClick("WatchVideoButton", [this] { WatchVideo([this] { RepairCar(); }); });
}

void RepairPopup::Start() {
    StationPopup::Start();
    // With no DamageManager the damage counts as 0, and the price is still 1, the least that
    // PriceOfRepair gives.
    const float damage = DamageManager::Instance() ? DamageManager::Instance()->GetCurrentDamage() : 0;
    price = PriceOfRepair(damage);
    for (ui::Text* label : {repairTitleText.Get(), repairText.Get(), repairVideoText.Get()})
        SetText(label, Text(TextIds::Repair));
    // Only a damage of exactly 1 is a broken car; 0.99 still gets the ordinary look and an
    // ordinary close.
    isBroken = damage == 1;
    if (damageLevel)
        damageLevel->fillAmount = damage;
    UpdatePopup(isBroken);
    SetPrice(repairPrice, price);
}

void RepairPopup::UpdatePopup(bool broken) {
    if (descriptionText) {
        descriptionText->text = Text(broken ? TextIds::YourCarIsBroken : TextIds::RepairYourCar);
        descriptionText->color = broken ? redColor : whiteColor;
    }
    if (descriptionImage) {
        descriptionImage->sprite = broken ? redIcon : whiteIcon;
        descriptionImage->color = broken ? redColor : whiteColor;
    }
}

// After a purchase this runs inside Sell, before the game is saved, so the repair and the payment
// are stored together.
void RepairPopup::RepairCar() {
    if (DamageManager* damage = DamageManager::Instance())
        damage->CarRepaired(1, isBroken);
    PlaySound(SoundNames::RepairCar);
    ChallengesManager::CountDailyAction(&DailyChallanges::repairNumber);
    if (LevelManager* level = LevelManager::Instance())
        level->SwitchLightmap(true);
    ClosePopup();
}

void RepairPopup::CloseButtonPressed() {
    PlaySound(SoundNames::ButtonClick);
    if (!isBroken) {
        ClosePopup();
        return;
    }
    // A second press stops here, so the first aid is given once.
    if (!LeaveForGarage())
        return;
    if (DamageManager* damage = DamageManager::Instance())
        damage->CarRepaired(kFirstAid, false);
}

} // namespace fc
