/*
 * Keeps the player's cars in one global record and writes it to disk after changes.
 * InitializecarDealer has to fill the record before the other calls are of use. OwnedOrFresh
 * serves reads that must also work for cars not owned, while ChangeCar serves edits that skip such
 * cars and save at the end. Selection, purchases and restored copies work on the record directly
 * and save for themselves.
 */
#include "game/catalogue/CarDealer.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"

namespace fc {
namespace {

constexpr char kFileName[] = "Cars";

PlayerCars& SavedCars() {
    return Global<PlayerCars>();
}

// Returns a copy, so changing the result does not touch the record.
MyCar OwnedOrFresh(CarName carName) {
    const MyCar* owned = SavedCars().Find(carName);
    return owned ? *owned : MyCar::Fresh(carName);
}

/// Applies the change to an owned car and saves.
template <class Change>
void ChangeCar(CarName carName, Change change) {
    // The save comes after the change has returned, so an exception thrown by the change leaves
    // the file as it was.
    if (MyCar* car = SavedCars().Find(carName)) {
        change(*car);
        CarDealer::SaveCarChanges();
    }
}

// Returns a reference into the car, so that BuyColor can write through it. The taxi list is filled
// on first use and is stored only if the caller saves afterwards.
std::vector<CustomColor>& BodyColorsOf(UpgradeVisual& looks, GameMode gameMode) {
    if (gameMode != GameMode::Taxi)
        return looks.bodyColor;
    if (looks.taxiColor.empty())
        looks.taxiColor = looks.FirstTaxiColors();
    return looks.taxiColor;
}

/// Each car is read over its model's factory state, which then stands in for any field that is unreadable.
PlayerCars ReadPlayerCars(const Json& json) {
    PlayerCars cars;
    // The first pass serves to learn which cars there are. Their names pick the factory state that
    // the second pass reads over, so both passes are needed, in this order.
    FromJson(json, cars);
    for (MyCar& car : cars.ownedCars)
        car = MyCar::Fresh(car.name);
    FromJson(json, cars);
    return cars;
}

} // namespace

void CarDealer::InitializecarDealer() {
    Json json;
    const bool loaded = static_cast<bool>(LoadJson(kFileName, json));
    SavedCars() = loaded ? ReadPlayerCars(json) : PlayerCars{};
    // Runs on a loaded record and on an empty one alike, before anything else uses it. A loaded
    // record is not written back here, so what the repair alters reaches the file with the next
    // save.
    SavedCars().Repair();
    if (!loaded)
        SaveCarChanges();
}

void CarDealer::SaveCarChanges() {
    // The result converts to true on success and stays in scope in the else branch. A failure is
    // only logged: the change lives on in memory, and the next save tries again with the whole
    // record.
    if (const SaveResult result = SaveRecord(kFileName, SavedCars()))
        Log::Info("Cars Saved");
    else
        Log::Error("{}", result.message);
}

const PlayerCars& CarDealer::GetSavedCars() {
    return SavedCars();
}

void CarDealer::SetUserSavedProperties(PlayerCars deserializedData) {
    SavedCars() = std::move(deserializedData);
    // A restored copy goes through the same repair as a loaded file, before it is saved.
    SavedCars().Repair();
    SaveCarChanges();
}

// Looks at the selected car even in limousine mode; ActiveCarName is the call that follows the
// mode.
const MyCar* CarDealer::GetMyCar() {
    return SavedCars().Find(SelectedCar());
}

// Reads the mode from the GameManager, which must exist by then. The consumables managers use this
// name to store fuel, damage and dirt.
CarName CarDealer::ActiveCarName() {
    return GameManager::Instance()->GameStatus().GameMode() == GameMode::Limousine ? SelectedLimousine()
                                                                                   : SelectedCar();
}

CarName CarDealer::SelectedCar() {
    return SavedCars().selectedCar;
}

CarName CarDealer::SelectedLimousine() {
    return SavedCars().selectedLimousine;
}

void CarDealer::SetSelectedCar(CarName car) {
    SavedCars().selectedCar = car;
}

void CarDealer::SetSelectedLimousine(CarName car) {
    SavedCars().selectedLimousine = car;
}

void CarDealer::SelectCar(CarName car) {
    SetSelectedCar(car);
    SaveCarChanges();
}

void CarDealer::SelectLimousine(CarName car) {
    SetSelectedLimousine(car);
    SaveCarChanges();
}

bool CarDealer::IsCarOwned(CarName carName) {
    return SavedCars().Find(carName) != nullptr;
}

// Buying an owned car adds no second entry and only selects it. With save false, the caller must
// see to the saving.
void CarDealer::BuyCar(CarName carName, bool save) {
    if (!IsCarOwned(carName))
        SavedCars().ownedCars.push_back(MyCar::Fresh(carName));
    // The two selections are separate, so buying a limousine leaves the selected car as it was,
    // and the other way round.
    if (CarDefaults::IsCarInCategory(CarCategory::Limousine, carName))
        SetSelectedLimousine(carName);
    else
        SetSelectedCar(carName);
    if (save)
        SaveCarChanges();
}

int CarDealer::GetCarsOfType(CarCategory category) {
    const auto inCategory = [category](const MyCar& car) { return CarDefaults::IsCarInCategory(category, car.name); };
    return static_cast<int>(std::ranges::count_if(SavedCars().ownedCars, inCategory));
}

float CarDealer::GetCurrentFuel(CarName carName) {
    return OwnedOrFresh(carName).fuel;
}

float CarDealer::GetCurrentDamage(CarName carName) {
    return OwnedOrFresh(carName).damage;
}

float CarDealer::GetCurrentCleanness(CarName carName) {
    return OwnedOrFresh(carName).clean;
}

void CarDealer::SaveFuel(CarName carName, float currentFuel) {
    ChangeCar(carName, [=](MyCar& car) { car.fuel = currentFuel; });
}

void CarDealer::SaveDamage(CarName carName, float currentDamage) {
    ChangeCar(carName, [=](MyCar& car) { car.damage = currentDamage; });
}

void CarDealer::SaveCleanness(CarName carName, float currentCleanness) {
    ChangeCar(carName, [=](MyCar& car) { car.clean = currentCleanness; });
}

void CarDealer::SaveCarConsumables(CarName carName, float currentFuel, float currentDamage, float currentCleanness) {
    // One change for all three values means one write of the file, where the single calls would
    // take three.
    ChangeCar(carName, [=](MyCar& car) {
        car.fuel = currentFuel;
        car.damage = currentDamage;
        car.clean = currentCleanness;
    });
}

bool CarDealer::IsWheelOwned(CarName carName, WheelName wheel) {
    const MyCar* car = SavedCars().Find(carName);
    return car && std::ranges::count(car->upgradeVisual.ownedWheels, wheel) > 0;
}

void CarDealer::BuyWheel(CarName carName, WheelName wheelName) {
    // The ownership test keeps a rim from being listed twice.
    if (MyCar* car = SavedCars().Find(carName); car && !IsWheelOwned(carName, wheelName))
        car->upgradeVisual.ownedWheels.push_back(wheelName);
    // Its save also covers the rim just added, so buying writes the file once. For a car that is
    // not owned, both steps do nothing.
    SelectWheel(carName, wheelName);
}

// Does not check that the rim is owned; the caller has to.
void CarDealer::SelectWheel(CarName carName, WheelName wheelName) {
    ChangeCar(carName, [=](MyCar& car) { car.selectedWheel = wheelName; });
}

WheelName CarDealer::GetSelectedWheel(CarName carName) {
    return OwnedOrFresh(carName).selectedWheel;
}

Color CarDealer::GetColor(CarName carName, ColorChangingParts part, int slot, GameMode gameMode) {
    switch (part) {
        case ColorChangingParts::Body: return GetBodyColor(carName, slot, gameMode);
        case ColorChangingParts::Rims: return GetRimColor(carName);
        case ColorChangingParts::Calipers: return GetCaliperColor(carName);
    }
    // Reached only by a value outside the enum.
    return kWhite;
}

Color CarDealer::GetBodyColor(CarName carName, int slot, GameMode gameMode) {
    if (!IsCarOwned(carName))
        return CarDefaults::GetDefaultBodyColor(carName, slot);
    // The slot must be within the list for that mode, because at() throws on any other index, a
    // negative one included.
    return GetAllBodyColors(carName, gameMode).at(slot).ToColor();
}

Color CarDealer::GetRimColor(CarName carName) {
    return OwnedOrFresh(carName).upgradeVisual.wheelColor.ToColor();
}

Color CarDealer::GetCaliperColor(CarName carName) {
    return OwnedOrFresh(carName).upgradeVisual.caliperColor.ToColor();
}

// Returns a copy, so a caller's edits do not reach the record; BuyColor is the way to change a
// colour. Although a query, it can write the file, the first time an owned car is asked for its
// taxi colours.
std::vector<CustomColor> CarDealer::GetAllBodyColors(CarName carName, GameMode gameMode) {
    MyCar* car = SavedCars().Find(carName);
    if (!car)
        return CarDefaults::GetAllBodyColors(carName, gameMode);

    // Must be worked out before BodyColorsOf, which fills the empty list and would make this
    // false.
    const bool firstTimeAsTaxi = gameMode == GameMode::Taxi && car->upgradeVisual.taxiColor.empty();
    const std::vector<CustomColor>& colors = BodyColorsOf(car->upgradeVisual, gameMode);
    if (firstTimeAsTaxi)
        SaveCarChanges();
    return colors;
}

void CarDealer::BuyColor(CarName carName, ColorChangingParts part, int slot, Color newColor, GameMode gameMode) {
    ChangeCar(carName, [=](MyCar& car) {
        UpgradeVisual& looks = car.upgradeVisual;
        switch (part) {
            // In taxi mode an empty list gets its first colours before the slot is replaced, so
            // the other slots have colours too. A slot outside the list throws, and nothing is
            // saved.
            case ColorChangingParts::Body: BodyColorsOf(looks, gameMode).at(slot) = CustomColor(newColor); break;
            case ColorChangingParts::Rims: looks.wheelColor = CustomColor(newColor); break;
            case ColorChangingParts::Calipers: looks.caliperColor = CustomColor(newColor); break;
        }
    });
}

Color CarDealer::GetPlateNumberColor(CarName carName) {
    return OwnedOrFresh(carName).upgradeVisual.textColor.ToColor();
}

std::string CarDealer::GetNumberPlateText(CarName carName) {
    return OwnedOrFresh(carName).upgradeVisual.text;
}

void CarDealer::BuyPlateNumber(CarName carName, Color newColor, std::string newText) {
    // Captures by reference so that the text can be moved into the record; a copy captured by
    // value would be const here and could not be moved from.
    ChangeCar(carName, [&](MyCar& car) {
        car.upgradeVisual.textColor = CustomColor(newColor);
        car.upgradeVisual.text = std::move(newText);
    });
}

} // namespace fc
