#pragma once

#include "game/catalogue/CarName.h"
#include "game/catalogue/CustomColor.h"
#include "game/catalogue/WheelName.h"

#include <string>
#include <vector>

namespace fc {

/// The looks of an owned car.
struct UpgradeVisual {
    /// In the order bought, the factory rim first.
    std::vector<WheelName> ownedWheels;
    /// The number plate.
    std::string text;
    /// One for each body colour of the catalogue row.
    std::vector<CustomColor> bodyColor;
    /// The same slots for taxi work; empty until first needed.
    std::vector<CustomColor> taxiColor;
    CustomColor wheelColor;
    CustomColor caliperColor;
    CustomColor textColor;

    /// What `taxiColor` starts as: the body colours with taxi yellow as the main one.
    std::vector<CustomColor> FirstTaxiColors() const;

    bool operator==(const UpgradeVisual&) const = default;
};
FC_RECORD(UpgradeVisual, ownedWheels, text, bodyColor, taxiColor, wheelColor, caliperColor, textColor)

/// One owned car. Damage, fuel and dirt are fractions from 0 to 1.
struct MyCar {
    CarName name = kNoCarName;
    WheelName selectedWheel{};
    float damage = 0;
    float fuel = 1;
    /// Dirt: 0 is spotless.
    float clean = 0;
    UpgradeVisual upgradeVisual;

    /// As it leaves the factory.
    static MyCar Fresh(CarName name);
    /// Replaces whatever is out of range in a record that came from outside by its factory value. False if the
    /// record is beyond repair because it names no model.
    [[nodiscard]] bool Repair();

    bool operator==(const MyCar&) const = default;
};
FC_RECORD(MyCar, name, selectedWheel, damage, fuel, clean, upgradeVisual)

struct PlayerCars {
    static constexpr CarName kDefaultCar = CarName::CrownVicTaxi;
    static constexpr CarName kDefaultLimousine = CarName::CadillacEscalade_Limousine;

    /// For taxi and private work: an owned car that is no limousine.
    CarName selectedCar = kDefaultCar;
    /// It need not be owned.
    CarName selectedLimousine = kDefaultLimousine;
    /// In the order bought, one for each model.
    std::vector<MyCar> ownedCars;

    /// Null if the car is not owned.
    MyCar* Find(CarName name);
    /// Restores the rules above, keeping as much as it can. An empty record becomes that of a new player.
    void Repair();

    bool operator==(const PlayerCars&) const = default;
};
FC_RECORD(PlayerCars, selectedCar, selectedLimousine, ownedCars)

} // namespace fc
