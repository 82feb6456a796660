/*
 * Assembles the player's car from its engine, exterior, rim and caliper templates and hands it to
 * Car::InitializeCar in one struct. Those templates all pass through LoadRequired, so the assembly
 * stops at the first one that is missing. CarDealer supplies the chosen looks and the stored fuel,
 * damage and dirt, and CarDefaults the caliper. Only the normal mode values have a fallback.
 */
#include "game/vehicle/CarLoader.h"

#include "engine/core/Fault.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/physics/drivetrain/DrivetrainNormalModeProperties.h"

// The player's car for a level; the showroom's cars are made in CarLoader.cpp.
namespace fc {
namespace {

/// The assembly has no fallback for a missing part.
Template LoadRequired(const std::string& path) {
    const auto resource = Resources::Load<Template>(path);
    if (!resource)
        ThrowFault("The car needs the template " + path);
    // Returned by value, so the result does not depend on the shared pointer, which ends here.
    return *resource;
}

} // namespace

// The engine object comes first because it carries the Car component and the holder for the
// exterior. Upgrades are applied before InitializeCar runs.
Car& CarLoader::LoadGameplayCar(CarName carName, const GameObject& start, GameMode gameMode, GameType gameType,
                                GameCities city, TimeOfDay timeOfDay, bool withMirror) {
    const std::string name = EnumName(carName);
    GameObject& root = Instantiate(LoadRequired("CarEngines/" + name + "-Engine"), start.Position(), start.Rotation());
    Car& car = root.Require<Car>();
    const CarCharacteristics& row = CarDefaults::GetCarCaracteristics(carName);

    GameObject* holder = root.FindChild("Body/Exterior");
    GameObject& exterior = Instantiate(LoadRequired("CarExteriors/" + name + "-Exterior"), holder);
    // Clearing the local pose puts the body exactly on the holder, whatever pose the template was
    // saved with.
    exterior.SetLocalPosition({});
    exterior.SetLocalRotation({});

    // Online cars never show the taxi's looks.
    const GameMode looks =
        GameManager::Instance()->GameStatus().gameType == GameType::Multiplayer ? GameMode::Uber : gameMode;
    CarUpgradesManager::ApplyUpgrades(car, carName);

    const auto normalMode =
        Resources::Load<DrivetrainNormalModeProperties>(DrivetrainNormalModeProperties::kResourcePath);
    // The rim and caliper are loaded while this argument is built, so a missing one faults before
    // InitializeCar begins, when the engine and exterior already exist.
    car.InitializeCar({
        .carName = carName,
        .exterior = exterior,
        .gameMode = looks,
        .rim = LoadRequired("CarWheels/" + EnumName(CarDealer::GetSelectedWheel(carName))),
        .rimColor = CarDealer::GetColor(carName, ColorChangingParts::Rims, 0, looks),
        .caliper = LoadRequired("BrakeDisks/" + EnumName(row.defaultCaliper)),
        .caliperColor = CarDealer::GetColor(carName, ColorChangingParts::Calipers, 0, looks),
        .bodyColors = CarDealer::GetAllBodyColors(carName, looks),
        .plateText = CarDealer::GetNumberPlateText(carName),
        .plateColor = CarDealer::GetPlateNumberColor(carName),
        .tankCapacity = CarDealer::kTankCapacity,
        .currentFuel = CarDealer::GetCurrentFuel(carName),
        .maxDamage = CarDealer::kMaxDamage,
        .currentDamage = CarDealer::GetCurrentDamage(carName),
        .maxDirt = CarDealer::kMaxCleanness,
        .currentDirt = CarDealer::GetCurrentCleanness(carName),
        .withMirror = withMirror,
        .masterVolume = GameManager::Instance()->SettingsManager().SoundVolume(),
        .gameType = gameType,
        .city = city,
        .timeOfDay = timeOfDay,
        .normalModeValues = normalMode ? normalMode->GetNormalModeValuesForCar(carName) : NormalModeValues{},
    });
    return car;
}

} // namespace fc
