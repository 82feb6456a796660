#include "game/garage/RimsInterface.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/RimPrices.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/CustomizeConfirmationPopup.h"
#include "game/garage/CustomizeInterface.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"

namespace fc {
namespace {

GameObject* Above(const Ref<ui::Text>& label, int levels) {
    GameObject* object = label ? &label->Owner() : nullptr;
    for (int i = 0; i < levels && object != nullptr; ++i)
        object = object->Parent();
    return object;
}

void SetActive(GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

void PreviewRim(WheelName rim) {
    if (GarageManager* garage = GarageManager::Instance())
        garage->InstantiateObject(static_cast<int>(rim), GarageManager::LoadType::Wheel);
}

} // namespace

RimsInterface::RimsInterface() {
    OnClick("NextButton", [this] {
        Browse(1);
        PlaySound(SoundNames::ButtonClick);
    });
    OnClick("PrevButton", [this] {
        Browse(-1);
        PlaySound(SoundNames::ButtonClick);
    });
    OnClick("Select", [this] {
        Select();
        PlaySound(SoundNames::ButtonClick);
    });
    OnClick("BuyCarButton", [this] { Buy(); });
    OnClick("BackButton", [this] {
        Leave();
        PlaySound(SoundNames::ButtonClick);
    });
}

void RimsInterface::Start() {
    GenericInterfaceController::Start();
    sortedWheels = RimPrices::GetSortedWheels();
    nrOfWheels = static_cast<int>(sortedWheels.size());
    const auto fitted = std::ranges::find(sortedWheels, CarDealer::GetSelectedWheel(CarDealer::ActiveCarName()));
    currentWheelIndex = selectedWheelIndex =
        fitted != sortedWheels.end() ? static_cast<int>(fitted - sortedWheels.begin()) : 0;
    const std::pair<Ref<ui::Text>&, TextIds> captions[] = {
        {selectText, TextIds::Select}, {selectedText, TextIds::Selected}, {buyText, TextIds::Buy}};
    for (const auto& [label, id] : captions)
        if (label)
            label->text = TextLoaderManager::GetText(id);
    Refresh();
}

void RimsInterface::Update() {
    CustomizeInterface::FrameCar(carArea);
    // As in the rims tab: the car catches up with the rim that the buttons describe.
    GarageManager* garage = GarageManager::Instance();
    if (garage != nullptr && !garage->InstantiateIsRuning() && nrOfWheels > 0 && garage->ActiveCar() != nullptr &&
        garage->CurrentWheel() != ShownWheel())
        PreviewRim(ShownWheel());
}

void RimsInterface::EnableButtons() {
    GenericInterfaceController::EnableButtons();
    if (topBar)
        topBar->EnableButtons();
}

void RimsInterface::DisableButtons() {
    GenericInterfaceController::DisableButtons();
    if (topBar)
        topBar->DisableButtons();
}

void RimsInterface::OnDestroy() {
    CustomizeInterface::FrameCar(nullptr);
    GenericInterfaceController::OnDestroy();
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.RemoveAll(this);
}

WheelName RimsInterface::ShownWheel() const {
    return nrOfWheels > 0 ? sortedWheels[currentWheelIndex] : WheelName{};
}

void RimsInterface::Refresh() {
    wasModified = false;
    if (topBar)
        topBar->RefreshTopBar();
    GameObject* badge = Above(selectedText, 1);
    GameObject* selectGroup = Above(selectText, 1);
    GameObject* buyGroup = Above(buyText, 2);
    for (GameObject* group : {badge, selectGroup, buyGroup})
        SetActive(group, false);
    if (currentWheelIndex == selectedWheelIndex) {
        SetActive(badge, true);
    } else if (!CarDealer::IsWheelOwned(CarDealer::ActiveCarName(), ShownWheel())) {
        SetActive(buyGroup, true);
        wheelValue = RimPrices::GetWheelPrice(ShownWheel());
        if (priceText)
            priceText->text = FormatThousands(wheelValue);
        wasModified = true;
    } else {
        SetActive(selectGroup, true);
    }
}

void RimsInterface::Browse(int step) {
    if (nrOfWheels == 0)
        return;
    int i = currentWheelIndex + step;
    if (i >= nrOfWheels)
        i = 0;
    else if (i < 0)
        i = nrOfWheels - 1;
    currentWheelIndex = i;
    PreviewRim(ShownWheel());
    Refresh();
}

void RimsInterface::Select() {
    const CarName car = CarDealer::ActiveCarName();
    if (!CarDealer::IsWheelOwned(car, ShownWheel()))
        return;
    CarDealer::SelectWheel(car, ShownWheel());
    selectedWheelIndex = currentWheelIndex;
    Refresh();
}

void RimsInterface::Buy() {
    const CarName car = CarDealer::ActiveCarName();
    const WheelName rim = ShownWheel();
    if (CarDealer::IsWheelOwned(car, rim))
        return;
    if (!Purchase(Wallet::Coins, RimPrices::GetWheelPrice(rim), [&] { CarDealer::BuyWheel(car, rim); }))
        return;
    wasModified = false;
    selectedWheelIndex = currentWheelIndex;
    Refresh();
    PlaySound(SoundNames::BuyWheel);
    CountForDailyChallenges(&DailyChallanges::changeRimsNumber);
}

void RimsInterface::Leave() {
    if (wasModified) {
        CustomizeConfirmationPopup::onPopupCloseWithAnswer.Add(this, &RimsInterface::OnPopupAnswer);
        OpenPopup(PopupNames::CustomizeConfirmationPopup);
        return;
    }
    if (GarageManager* garage = GarageManager::Instance())
        garage->MoveCameraInPosition(CameraPosition::Default);
    if (currentWheelIndex != selectedWheelIndex) {
        currentWheelIndex = selectedWheelIndex;
        PreviewRim(ShownWheel());
    }
    OpenScreen(GUIInterfaceNames::GarageInterface);
}

void RimsInterface::OnPopupAnswer(bool discard) {
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Remove(this, &RimsInterface::OnPopupAnswer);
    wasModified = !discard;
    if (discard)
        Leave();
}

} // namespace fc
