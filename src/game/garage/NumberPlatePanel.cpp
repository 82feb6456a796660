/*
 * Connects the tab's text field, colour picker and buy button to one PlateEdit, which holds the
 * working text and colour. OnCreate loads the stored plate and attaches the widgets, then calls
 * OnEnable itself for the first binding of the picker. Later showings bind it again and hiding
 * unbinds it, but neither resets the edit.
 */
#include "game/garage/NumberPlatePanel.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"

namespace fc {
void NumberPlatePanel::OnCreate() {
    VisualPanel::OnCreate();
    edit.Reset();
    if (buyText)
        buyText->text = TextLoaderManager::GetText(TextIds::Buy);
    if (priceText)
        priceText->text = FormatNumber(colorValue);
    // Written directly, which is no edit.
    if (inputField)
        inputField->text = edit.StoredText();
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
    // Until this is set OnEnable does nothing, so a call that comes before the set-up cannot bind
    // the picker to an edit not yet loaded.
    setUp = true;
    OnEnable();
}

void NumberPlatePanel::OnEnable() {
    if (!setUp || !colorPicker)
        return;
    // The working colour, not the stored one: a colour picked and not bought comes back with the tab.
    UnbindPicker();
    colorPicker->SetColor(edit.NewColor().WithAlpha(1));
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

// Without a field the stored text stands in, so a change of colour alone keeps the plate's text.
std::string NumberPlatePanel::FieldText() const {
    return inputField ? inputField->text : edit.StoredText();
}

void NumberPlatePanel::PlateColorChange(Color color) {
    edit.ColorChange(color, FieldText());
}

void NumberPlatePanel::TextInputOnValueChanged(const std::string& text) {
    edit.TextChange(text);
}

void NumberPlatePanel::TextInputEditEnded(const std::string& /*text*/) {
    edit.Preview(FieldText());
}

void NumberPlatePanel::Buy() {
    // When the purchase is refused, neither the top bar nor the daily challenge count changes.
    if (!edit.Buy(colorValue, FieldText()))
        return;
    if (topBar)
        topBar->RefreshTopBar();
    CountForDailyChallenges(&DailyChallanges::changeLicensePlateNumber);
}

} // namespace fc
