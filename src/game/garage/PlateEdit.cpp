/*
 * Holds an unsaved colour and text for the active car's plate beside the stored pair, and previews
 * them in the garage. Reset has to load the stored pair first, as each change is compared with it.
 */
#include "game/garage/PlateEdit.h"

#include "game/catalogue/CarDealer.h"
#include "game/garage/ColorChange.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"

namespace fc {

void PlateEdit::Reset() {
    const CarName car = CarDealer::ActiveCarName();
    originalColor = newColor = CarDealer::GetPlateNumberColor(car);
    originalInputText = CarDealer::GetNumberPlateText(car);
    colorChanged = textChanged = false;
}

bool PlateEdit::ColorChange(Color color, const std::string& fieldText) {
    colorChanged = IsColorChange(color, originalColor);
    // Set before Preview, which draws with `newColor`.
    newColor = color;
    Preview(fieldText);
    return colorChanged;
}

bool PlateEdit::TextChange(const std::string& text) {
    textChanged = text != originalInputText;
    Preview(text);
    return textChanged;
}

void PlateEdit::Preview(const std::string& fieldText) const {
    if (GarageManager* garage = GarageManager::Instance())
        garage->ChangeNumberPlate(newColor, fieldText);
}

bool PlateEdit::Buy(int price, const std::string& fieldText) {
    // Nothing to buy: also what a second tap finds after a purchase.
    if (!HasChanges())
        return false;
    const CarName car = CarDealer::ActiveCarName();
    const Color color = newColor;
    if (!Purchase(Wallet::Coins, price, [&] { CarDealer::BuyPlateNumber(car, color, fieldText); }))
        return false;
    // The bought plate becomes the one to compare with, so HasChanges turns false without another
    // Reset and typing the old text again counts as a change.
    originalColor = newColor;
    originalInputText = fieldText;
    colorChanged = textChanged = false;
    return true;
}

} // namespace fc
