#include "game/garage/RimsPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/RimPrices.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {
namespace {

/// The object `levels` above the label's.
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

void RimsPanel::OnCreate() {
    VisualPanel::OnCreate();
    if (previouseWheel)
        previouseWheel->onClick.Add(this, [this] { UpdateWheel(-1); });
    if (nextWheel)
        nextWheel->onClick.Add(this, [this] { UpdateWheel(1); });
    if (select)
        select->onClick.Add(this, &RimsPanel::SelectPressed);
    if (buy)
        buy->onClick.Add(this, &RimsPanel::Buy);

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
    RefreshUI();
}

void RimsPanel::Show() {
    VisualPanel::Show();
    if (previouseButtonHolder)
        previouseButtonHolder->Show();
}

void RimsPanel::Hide() {
    VisualPanel::Hide();
    if (previouseButtonHolder)
        previouseButtonHolder->Hide();
}

void RimsPanel::Update() {
    GarageManager* garage = GarageManager::Instance();
    if (garage == nullptr || garage->InstantiateIsRuning() || nrOfWheels == 0 || !IsShown())
        return;
    if (garage->ActiveCar() != nullptr && garage->CurrentWheel() != ShownWheel())
        PreviewRim(ShownWheel());
}

void RimsPanel::LateUpdate() {
    if (buy)
        buy->interactable = CanAfford(Wallet::Coins, RimPrices::GetWheelPrice(ShownWheel()));
}

WheelName RimsPanel::ShownWheel() const {
    return nrOfWheels > 0 ? sortedWheels[currentWheelIndex] : WheelName{};
}

void RimsPanel::UpdateWheel(int step) {
    if (nrOfWheels == 0)
        return;
    int i = currentWheelIndex + step;
    if (i >= nrOfWheels)
        i = 0;
    else if (i < 0)
        i = nrOfWheels - 1;
    currentWheelIndex = i;
    Load();
    SoundLoader().AddFxSound(SoundNames::ButtonClick);
}

void RimsPanel::Load() {
    PreviewRim(ShownWheel());
    RefreshUI();
}

void RimsPanel::RefreshUI() {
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
    } else {
        SetActive(selectGroup, true);
    }
}

void RimsPanel::SelectPressed() {
    const CarName car = CarDealer::ActiveCarName();
    if (!CarDealer::IsWheelOwned(car, ShownWheel()))
        return;
    CarDealer::SelectWheel(car, ShownWheel());
    selectedWheelIndex = currentWheelIndex;
    RefreshUI();
    SoundLoader().AddFxSound(SoundNames::ButtonClick);
}

void RimsPanel::Buy() {
    const CarName car = CarDealer::ActiveCarName();
    const WheelName rim = ShownWheel();
    // A second tap on a rim just bought finds it owned.
    if (CarDealer::IsWheelOwned(car, rim))
        return;
    const int price = RimPrices::GetWheelPrice(rim);
    if (!Purchase(Wallet::Coins, price, [&] { CarDealer::BuyWheel(car, rim); }))
        return;
    selectedWheelIndex = currentWheelIndex;
    RefreshUI();
    SoundLoader().AddFxSound(SoundNames::BuyWheel);
    CountForDailyChallenges(&DailyChallanges::changeRimsNumber);
    FirebaseManager::SendSinkEvent(FirebaseCarUpgradeSinkModel(EnumName(rim), "Rims", price));
}

} // namespace fc
