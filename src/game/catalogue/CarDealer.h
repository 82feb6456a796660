#pragma once

#include "game/catalogue/CarCategory.h"
#include "game/catalogue/PlayerCars.h"
#include "game/core/GameEnums.h"

namespace fc {

FC_ENUM(ColorChangingParts, Body, Rims, Calipers);

/// The cars that the player owns, kept in the file "Cars". It knows nothing of prices: the garage charges first, and
/// the `Buy...` calls only record the result.
///
/// Every change is written at once unless a call says otherwise. For a car that is not owned, the queries give the
/// factory state, so that the garage can show any model, and the changes do nothing.
class CarDealer {
public:
    /// Fuel, damage and dirt are stored as fractions of these.
    static constexpr float kTankCapacity = 1;
    static constexpr float kMaxDamage = 500;
    static constexpr float kMaxCleanness = 10;

    /// Loads the file; a new player gets the starting taxi.
    static void InitializecarDealer();
    static void SaveCarChanges();
    static const PlayerCars& GetSavedCars();
    static const PlayerCars& GetPlayerCars() { return GetSavedCars(); }
    /// Puts a restored copy in place of the record.
    static void SetUserSavedProperties(PlayerCars deserializedData);
    /// The record of the selected car; null if it is not owned. Valid until the next change.
    static const MyCar* GetMyCar();

    /// The selected limousine in limousine mode, else the selected car.
    static CarName ActiveCarName();
    static CarName SelectedCar();
    static CarName SelectedLimousine();
    /// These two do not save.
    static void SetSelectedCar(CarName car);
    static void SetSelectedLimousine(CarName car);
    static void SelectCar(CarName car);
    static void SelectLimousine(CarName car);

    static bool IsCarOwned(CarName carName);
    /// Adds the car unless it is owned already, and selects it.
    static void BuyCar(CarName carName, bool save = true);
    static int GetCarsOfType(CarCategory category);

    /// 1 is a full tank.
    static float GetCurrentFuel(CarName carName);
    /// 1 is a wreck.
    static float GetCurrentDamage(CarName carName);
    /// 1 is as dirty as a car gets.
    static float GetCurrentCleanness(CarName carName);
    static void SaveFuel(CarName carName, float currentFuel);
    static void SaveDamage(CarName carName, float currentDamage);
    static void SaveCleanness(CarName carName, float currentCleanness);
    static void SaveCarConsumables(CarName carName, float currentFuel, float currentDamage, float currentCleanness);

    static bool IsWheelOwned(CarName carName, WheelName wheel);
    /// Also fits the rim.
    static void BuyWheel(CarName carName, WheelName wheelName);
    static void SelectWheel(CarName carName, WheelName wheelName);
    static WheelName GetSelectedWheel(CarName carName);

    // A car has one list of body colours for taxi work and one for the other modes. `slot` is an index into it.
    static Color GetColor(CarName carName, ColorChangingParts part, int slot, GameMode gameMode);
    static Color GetBodyColor(CarName carName, int slot, GameMode gameMode);
    static Color GetRimColor(CarName carName);
    static Color GetCaliperColor(CarName carName);
    static std::vector<CustomColor> GetAllBodyColors(CarName carName, GameMode gameMode);
    static void BuyColor(CarName carName, ColorChangingParts part, int slot, Color newColor, GameMode gameMode);

    static Color GetPlateNumberColor(CarName carName);
    static std::string GetNumberPlateText(CarName carName);
    static void BuyPlateNumber(CarName carName, Color newColor, std::string newText);
};

} // namespace fc
