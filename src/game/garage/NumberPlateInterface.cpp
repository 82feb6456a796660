#include "game/garage/NumberPlateInterface.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/ColorChange.h"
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
        priceText->text = FormatThousands(colorValue);
    const CarName car = CarDealer::ActiveCarName();
    originalInputText = CarDealer::GetNumberPlateText(car);
    if (inputField) {
        inputField->text = originalInputText;
        inputField->onValueChanged.Add(this, &NumberPlateInterface::TextChange);
        inputField->onEndEdit.Add(this, [this](const std::string&) { Preview(); });
    }
    originalColor = newColor = CarDealer::GetPlateNumberColor(car);
    if (topBar)
        topBar->RefreshTopBar();
}

void NumberPlateInterface::LateUpdate() {
    CustomizeInterface::FrameCar(carArea);
    if (buyButton)
        buyButton->interactable = (colorChanged || textChanged) && CanAfford(Wallet::Coins, colorValue);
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
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.RemoveAll(this);
    if (inputField) {
        inputField->onValueChanged.RemoveAll(this);
        inputField->onEndEdit.RemoveAll(this);
    }
    UnbindPicker();
}

void NumberPlateInterface::BindPicker() {
    UnbindPicker();
    if (!colorPicker)
        return;
    colorPicker->SetColor(newColor);
    colorPicker->onValueChanged.Add(this, &NumberPlateInterface::ColorChange);
}

void NumberPlateInterface::UnbindPicker() {
    if (colorPicker)
        colorPicker->onValueChanged.Clear();
}

std::string NumberPlateInterface::FieldText() const {
    return inputField ? inputField->text : originalInputText;
}

void NumberPlateInterface::ColorChange(Color color) {
    colorChanged = IsColorChange(color, originalColor);
    if (colorChanged)
        wasModified = true;
    newColor = color;
    Preview();
}

void NumberPlateInterface::TextChange(const std::string& text) {
    textChanged = text != originalInputText;
    if (textChanged)
        wasModified = true;
    Preview();
}

void NumberPlateInterface::Preview() {
    if (GarageManager* garage = GarageManager::Instance())
        garage->ChangeNumberPlate(newColor, FieldText());
}

void NumberPlateInterface::Buy() {
    if (!colorChanged && !textChanged)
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
    const CarName car = CarDealer::ActiveCarName();
    originalColor = newColor = CarDealer::GetPlateNumberColor(car);
    originalInputText = CarDealer::GetNumberPlateText(car);
    if (inputField)
        inputField->text = originalInputText;
    colorChanged = textChanged = false;
    Preview();
    OpenScreen(GUIInterfaceNames::GarageInterface);
}

void NumberPlateInterface::OnPopupAnswer(bool discard) {
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Remove(this, &NumberPlateInterface::OnPopupAnswer);
    wasModified = !discard;
    if (discard)
        Leave();
    else
        BindPicker();
}

} // namespace fc
