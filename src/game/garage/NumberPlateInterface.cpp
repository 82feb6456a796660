/*
 * Feeds the text field and the colour picker into one PlateEdit, which holds the working plate
 * until it is bought or reset. Start loads the stored plate before it listens to the field, while
 * EnableButtons and DisableButtons attach and detach the picker. Changes raise wasModified, which
 * decides whether the on-screen back button asks before leaving. Buying lowers the flag and stays
 * on the screen; Leave resets the edit and the car, then opens the garage.
 */
#include "game/garage/NumberPlateInterface.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/CustomizeConfirmationPopup.h"
#include "game/garage/CustomizeInterface.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {
NumberPlateInterface::NumberPlateInterface() {
    OnClick("ApplyButton", [this] { Buy(); });
    OnClick("BackButton", [this] { AskOrLeave(); });
}

void NumberPlateInterface::Start() {
    GenericInterfaceController::Start();
    if (buyText)
        buyText->text = TextLoaderManager::GetText(TextIds::Buy);
    if (priceText)
        priceText->text = FormatNumber(colorValue);
    edit.Reset();
    if (inputField) {
        // Filled before the handlers are added, so that showing the stored text does not count as
        // a change.
        inputField->text = edit.StoredText();
        inputField->onValueChanged.Add(this, &NumberPlateInterface::TextChange);
        inputField->onEndEdit.Add(this, [this](const std::string&) { edit.Preview(FieldText()); });
    }
    if (topBar)
        topBar->RefreshTopBar();
}

void NumberPlateInterface::LateUpdate() {
    CustomizeInterface::FrameCar(carArea);
    if (buyButton)
        buyButton->interactable = edit.HasChanges() && CanAfford(Wallet::Coins, colorValue);
}

void NumberPlateInterface::EnableButtons() {
    GenericInterfaceController::EnableButtons();
    if (topBar)
        topBar->EnableButtons();
    BindPicker();
}

void NumberPlateInterface::DisableButtons() {
    GenericInterfaceController::DisableButtons();
    if (topBar)
        topBar->DisableButtons();
    UnbindPicker();
}

void NumberPlateInterface::OnDestroy() {
    CustomizeInterface::FrameCar(nullptr);
    GenericInterfaceController::OnDestroy();
    UnbindPicker();
}

void NumberPlateInterface::BindPicker() {
    // Clearing first keeps a single handler however often this runs, and keeps SetColor from
    // reaching ColorChange as if the player had picked.
    UnbindPicker();
    if (!colorPicker)
        return;
    colorPicker->SetColor(edit.NewColor());
    colorPicker->onValueChanged.Add(this, &NumberPlateInterface::ColorChange);
}

void NumberPlateInterface::UnbindPicker() {
    if (colorPicker)
        colorPicker->onValueChanged.Clear();
}

std::string NumberPlateInterface::FieldText() const {
    return inputField ? inputField->text : edit.StoredText();
}

// The flag is only raised here, never lowered: picking the old colour again does not clear it.
void NumberPlateInterface::ColorChange(Color color) {
    if (edit.ColorChange(color, FieldText()))
        wasModified = true;
}

void NumberPlateInterface::TextChange(const std::string& text) {
    if (edit.TextChange(text))
        wasModified = true;
}

void NumberPlateInterface::Buy() {
    // A refused purchase returns before anything is touched, so wasModified stays and leaving
    // still asks.
    if (!edit.Buy(colorValue, FieldText()))
        return;
    if (topBar)
        topBar->RefreshTopBar();
    wasModified = false;
    CountForDailyChallenges(&DailyChallanges::changeLicensePlateNumber);
    FirebaseManager::SendSinkEvent(FirebaseCarUpgradeSinkModel("LicensePlate", "LicensePlate", colorValue));
}

void NumberPlateInterface::AskOrLeave() {
    if (!wasModified) {
        Leave();
        return;
    }
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Add(this, &NumberPlateInterface::OnPopupAnswer);
    OpenPopup(PopupNames::CustomizeConfirmationPopup);
}

void NumberPlateInterface::Leave() {
    if (GarageManager* garage = GarageManager::Instance())
        garage->MoveCameraInPosition(CameraPosition::Default);
    // The reset must come first, since the field and the preview are both filled from it: with "AB
    // 1" stored and "XYZ" typed, the field and then the car go back to "AB 1".
    edit.Reset();
    if (inputField)
        inputField->text = edit.StoredText();
    edit.Preview(FieldText());
    OpenScreen(GUIInterfaceNames::GarageInterface);
}

void NumberPlateInterface::OnPopupAnswer(bool discard) {
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Remove(this, &NumberPlateInterface::OnPopupAnswer);
    // Keeping the edit leaves the flag up, so the next press of the back button asks again.
    wasModified = !discard;
    if (discard)
        Leave();
    else
        BindPicker();
}

} // namespace fc
