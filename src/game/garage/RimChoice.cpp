/*
 * Steps through the sorted rims, previews each on the showroom car, and selects or buys the one on
 * show. Two indices into the same list carry the state: the rim being looked at and the rim
 * selected for the car. Reset must fill the list first; Browse moves only the first index, Select
 * and Buy bring the second up to it, and ShowFitted goes back to it.
 */
#include "game/garage/RimChoice.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/RimPrices.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"

#include <algorithm>

namespace fc {
namespace {

/// The object `levels` above the label's.
GameObject* Above(const Ref<ui::Text>& label, int levels) {
    GameObject* object = label ? &label->Owner() : nullptr;
    // Stops at null when the parents run out, which SetActive then ignores.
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

void RimChoice::SetCaptions(const Labels& labels) {
    widgets::SetText(labels.selectText, TextIds::Select);
    widgets::SetText(labels.selectedText, TextIds::Selected);
    widgets::SetText(labels.buyText, TextIds::Buy);
}

void RimChoice::Reset() {
    sortedWheels = RimPrices::GetSortedWheels();
    nrOfWheels = static_cast<int>(sortedWheels.size());
    const auto fitted = std::ranges::find(sortedWheels, CarDealer::GetSelectedWheel(CarDealer::ActiveCarName()));
    // Both indices start on the car's rim, or on the first one when that rim is not in the list.
    currentWheelIndex = selectedWheelIndex =
        fitted != sortedWheels.end() ? static_cast<int>(fitted - sortedWheels.begin()) : 0;
}

WheelName RimChoice::ShownWheel() const {
    // An empty list gives a default value that is no real choice, so callers check `nrOfWheels`
    // before acting on it.
    return nrOfWheels > 0 ? sortedWheels[currentWheelIndex] : WheelName{};
}

void RimChoice::Browse(int step) {
    if (nrOfWheels == 0)
        return;
    int i = currentWheelIndex + step;
    // Wraps round at both ends: with 5 rims, +1 from index 4 gives 0 and -1 from index 0 gives 4.
    // A longer step past an end also lands on the first or last rim; the excess is not carried
    // over.
    if (i >= nrOfWheels)
        i = 0;
    else if (i < 0)
        i = nrOfWheels - 1;
    currentWheelIndex = i;
    PreviewRim(ShownWheel());
}

bool RimChoice::Select() {
    const CarName car = CarDealer::ActiveCarName();
    // Only an owned rim can be selected; one that is not owned has to go through Buy.
    if (nrOfWheels == 0 || !CarDealer::IsWheelOwned(car, ShownWheel()))
        return false;
    CarDealer::SelectWheel(car, ShownWheel());
    selectedWheelIndex = currentWheelIndex;
    return true;
}

bool RimChoice::Buy() {
    const CarName car = CarDealer::ActiveCarName();
    const WheelName rim = ShownWheel();
    // A second tap on a rim just bought finds it owned.
    if (nrOfWheels == 0 || CarDealer::IsWheelOwned(car, rim))
        return false;
    if (!Purchase(Wallet::Coins, RimPrices::GetWheelPrice(rim), [&] { CarDealer::BuyWheel(car, rim); }))
        return false;
    // A bought rim counts as the selected one straight away, so ShowButtons next shows the badge
    // and not the select button.
    selectedWheelIndex = currentWheelIndex;
    return true;
}

bool RimChoice::ShowButtons(const Labels& labels) {
    GameObject* badge = Above(labels.selectedText, 1);
    GameObject* selectGroup = Above(labels.selectText, 1);
    GameObject* buyGroup = Above(labels.buyText, 2);
    // All three groups are hidden first, so that each path below leaves just one of them on. The
    // result is true only when the rim is for sale, and only then is the price refreshed.
    for (GameObject* group : {badge, selectGroup, buyGroup})
        SetActive(group, false);
    if (currentWheelIndex == selectedWheelIndex) {
        SetActive(badge, true);
        return false;
    }
    if (CarDealer::IsWheelOwned(CarDealer::ActiveCarName(), ShownWheel())) {
        SetActive(selectGroup, true);
        return false;
    }
    SetActive(buyGroup, true);
    wheelValue = RimPrices::GetWheelPrice(ShownWheel());
    if (labels.priceText)
        labels.priceText->text = FormatNumber(wheelValue);
    return true;
}

void RimChoice::KeepShowroomInStep() const {
    const GarageManager* garage = GarageManager::Instance();
    // Nothing is requested while the garage is still loading or has no car; a later call catches
    // up once the rim on the car differs from the one on show.
    if (garage != nullptr && !garage->InstantiateIsRuning() && nrOfWheels > 0 && garage->ActiveCar() != nullptr &&
        garage->CurrentWheel() != ShownWheel())
        PreviewRim(ShownWheel());
}

void RimChoice::ShowFitted() {
    // Already on the selected rim, so there is no preview to take back.
    if (currentWheelIndex == selectedWheelIndex)
        return;
    currentWheelIndex = selectedWheelIndex;
    PreviewRim(ShownWheel());
}

} // namespace fc
