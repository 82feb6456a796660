#pragma once

#include "game/catalogue/CarCategory.h"
#include "game/catalogue/CarName.h"
#include "game/catalogue/CustomColor.h"
#include "game/catalogue/Transmissions.h"
#include "game/catalogue/WheelName.h"
#include "game/core/GameEnums.h"

#include <span>
#include <vector>

namespace fc {

/// The factory facts of one model.
struct CarCharacteristics {
    CarName carName{};
    CarCategory category{};
    WheelName defaultWheel{};
    CaliperName defaultCaliper{};

    int hp = 0;
    int nm = 0;
    Transmissions transmission{};
    int kg = 0;

    CustomColor rimColor;
    CustomColor caliperColor;
    /// One for each paintable body material; the first is the main colour.
    std::vector<CustomColor> bodyColor;

    // The figures that the player sees in the garage.
    int hpToShow = 0;
    int nmToShow = 0;
    Transmissions transmissionToShow{};
    int kgToShow = 0;

    bool isElectric = false;
};

/// The catalogue of the cars that can be driven.
class CarDefaults {
public:
    static constexpr CustomColor kTaxiYellow{1000, 611, 0};

    /// Every row, in the alphabetical order of the models.
    static std::span<const CarCharacteristics> CharacteristicsEnumerable();
    static int GetNumberOfCars();
    /// An empty row for a number that is no model.
    static const CarCharacteristics& GetCarCaracteristics(CarName car);

    static WheelName GetDefaultWheel(CarName carName);
    static Color GetDefaultWheelColor(CarName carName);
    static Color GetDefaultCaliperColor(CarName carName);
    static Color GetDefaultBodyColor(CarName carName, int slot);
    /// In taxi mode, taxi yellow alone.
    static std::vector<CustomColor> GetAllBodyColors(CarName carName, GameMode gameMode);

    static int GetNrOfCarsFromCategory(CarCategory category);
    static bool IsCarInCategory(CarCategory category, CarName carName);
};

} // namespace fc
