#include "game/garage/NumberPlatePanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/ColorChange.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"

namespace fc {
void NumberPlatePanel::OnCreate() {
    VisualPanel::OnCreate();
    const CarName car = CarDealer::ActiveCarName();
    originalColor = newColor = CarDealer::GetPlateNumberColor(car);
    if (buyText)
        buyText->text = TextLoaderManager::GetText(TextIds::Buy);
    if (priceText)
        priceText->text = FormatThousands(colorValue);
    originalInputText = CarDealer::GetNumberPlateText(car);
    // Written directly, which is no edit.
    if (inputField)
        inputField->text = originalInputText;
    if (buyButton) {
        buyButton->onClick.Add(this, &NumberPlatePanel::Buy);
        buyButton->interactable = false;
    }
    if (inputField) {
        inputField->onValueChanged.Add(this, &NumberPlatePanel::TextInputOnValueChanged);
        inputField->onEndEdit.Add(this, &NumberPlatePanel::TextInputEditEnded);
    }
    if (topBar)
        topBar->RefreshTopBar();
    setUp = true;
    OnEnable();
}

void NumberPlatePanel::OnEnable() {
    if (!setUp || !colorPicker)
        return;
    // The working colour, not the stored one: a colour picked and not bought comes back with the tab.
    UnbindPicker();
    colorPicker->SetColor(newColor.WithAlpha(1));
    colorPicker->onValueChanged.Add(this, &NumberPlatePanel::PlateColorChange);
}

void NumberPlatePanel::OnDisable() {
    UnbindPicker();
}

void NumberPlatePanel::OnDestroy() {
    UnbindPicker();
}

void NumberPlatePanel::LateUpdate() {
    if (buyButton)
        buyButton->interactable = HasChanges() && CanAfford(Wallet::Coins, colorValue);
}

void NumberPlatePanel::UnbindPicker() {
    if (colorPicker)
        colorPicker->onValueChanged.Clear();
}

std::string NumberPlatePanel::FieldText() const {
    return inputField ? inputField->text : originalInputText;
}

void NumberPlatePanel::PlateColorChange(Color color) {
    colorChanged = IsColorChange(color, originalColor);
    newColor = color;
    Preview();
}

void NumberPlatePanel::TextInputOnValueChanged(const std::string& text) {
    textChanged = text != originalInputText;
    Preview();
}

void NumberPlatePanel::TextInputEditEnded(const std::string& /*text*/) {
    Preview();
}

void NumberPlatePanel::Preview() {
    if (GarageManager* garage = GarageManager::Instance())
        garage->ChangeNumberPlate(newColor, FieldText());
}

void NumberPlatePanel::Buy() {
    // Nothing to buy: also what a second tap finds after a purchase.
    if (!HasChanges())
        return;
    const CarName car = CarDealer::ActiveCarName();
    const std::string text = FieldText();
    const Color color = newColor;
    if (!Purchase(Wallet::Coins, colorValue, [&] { CarDealer::BuyPlateNumber(car, color, text); }))
        return;
    originalColor = newColor;
    originalInputText = text;
    colorChanged = textChanged = false;
    if (topBar)
        topBar->RefreshTopBar();
    CountForDailyChallenges(&DailyChallanges::changeLicensePlateNumber);
}

} // namespace fc
