/*
 * Builds cars by instantiating templates whose resource paths are put together from enum names,
 * then dresses them from the values that CarDealer holds or, for an opponent, from the record
 * passed in. The gameplay path gathers everything into one struct for Car::InitializeCar. The
 * garage path has no Car, so it sets up the exterior itself and hangs the wheels with LoadWheels,
 * which the opponent path shares. No state is kept here between calls. The material getters look
 * at the wheel holders themselves, so their result depends on what hangs there at the time.
 */
#include "game/vehicle/CarLoader.h"

#include "engine/core/Fault.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/catalogue/PlayerCars.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/util/MaterialSelector.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/DirectionalRims.h"
#include "game/vehicle/physics/drivetrain/DrivetrainNormalModeProperties.h"
#include "game/vehicle/view/CarExteriorGraphics.h"

namespace fc {
namespace {

/// A showroom car shines, but less than one in the street, whose paint the city's sky lights.
constexpr float kShowroomReflection = 0.35f;

// The enumerator's spelling is the template's name, so renaming a WheelName value without its
// resource breaks the load.
std::shared_ptr<const Template> LoadRim(WheelName wheel) {
    return Resources::Load<Template>("CarWheels/" + EnumName(wheel));
}

// The caliper's shape belongs to the model and comes from its defaults row; the player's choice
// affects only its colour.
std::shared_ptr<const Template> LoadCaliper(CarName car) {
    return Resources::Load<Template>("BrakeDisks/" + EnumName(CarDefaults::GetCarCaracteristics(car).defaultCaliper));
}

void Colour(const GameObject& object, MaterialType type, Color color) {
    // An object that has no material of this type is left as it is.
    if (const auto material = MaterialSelector::GetMaterial(object, type))
        material->SetColor(color);
}

/// The wheel at a corner of the exterior, which is named after it.
std::optional<WheelPos> CornerOf(std::string_view name) {
    constexpr std::pair<std::string_view, WheelPos> kCorners[] = {{"FrontLeft", WheelPos::FRONT_LEFT},
                                                                  {"FrontRight", WheelPos::FRONT_RIGHT},
                                                                  {"RearLeft", WheelPos::REAR_LEFT},
                                                                  {"RearRight", WheelPos::REAR_RIGHT}};
    // The match is exact, so a corner object must carry one of these four spellings.
    for (const auto& [cornerName, corner] : kCorners)
        if (cornerName == name)
            return corner;
    // LoadWheels takes an unknown name to mean a corner that is not mirrored.
    return std::nullopt;
}

CarLoader::Materials MaterialsOfHolders(const CarExteriorGraphics& exterior, MaterialType type) {
    CarLoader::Materials materials;
    // An empty holder gives a null entry instead of being skipped, so entry 2 still belongs to
    // holder 2.
    for (const Ref<GameObject>& holder : exterior.wheelsHolder)
        materials.push_back(holder ? MaterialSelector::GetMaterial(*holder, type) : nullptr);
    return materials;
}

} // namespace

// The engine template is the root and the exterior hangs under its Body/Exterior child. Upgrades
// come next, and InitializeCar last, with all that the car needs in one struct. The gameType
// argument decides how the exterior is made, while the look follows the game status.
Car& CarLoader::LoadGameplayCar(CarName carName, const GameObject& start, GameMode gameMode, GameType gameType,
                                GameCities city, TimeOfDay timeOfDay, bool withMirror) {
    const std::string name = EnumName(carName);
    GameObject* root = Instantiate("CarEngines/" + name + "-Engine", start.Position(), start.Rotation());
    GameObject* holder = root ? root->FindChild("Body/Exterior") : nullptr;
    GameObject* exterior = nullptr;
    if (holder && gameType == GameType::Multiplayer) {
        // Every other player in the room gets a copy, which follows this one.
        exterior = PhotonWrapper::Instantiate("CarExteriors/" + name + "-Exterior");
        // The networked exterior is created without a parent, so it is hung on the holder
        // afterwards; the non-networked one gets its parent as it is made.
        if (exterior)
            exterior->SetParent(holder, Keep::LocalPose);
    } else if (holder) {
        exterior = Instantiate("CarExteriors/" + name + "-Exterior", holder);
    }
    // A missing engine template, holder or exterior all end here, because the pointer stays null
    // in each case. Past this check the root is known to exist too.
    if (!exterior)
        ThrowFault("There is no car " + name);
    Car& car = root->Require<Car>();
    GameManager& game = *GameManager::Instance();
    // Online, every car wears its private colours and no taxi sign.
    const GameMode look = game.GameStatus().gameType == GameType::Multiplayer ? GameMode::Uber : gameMode;
    // Upgrades go onto the car first, so InitializeCar starts from the upgraded one.
    CarUpgradesManager::ApplyUpgrades(car, carName);

    const auto rim = LoadRim(CarDealer::GetSelectedWheel(carName));
    const auto caliper = LoadCaliper(carName);
    // The rim and the caliper go in as templates, not as objects in the scene; in the garage path
    // LoadWheels makes the objects instead.
    car.InitializeCar({.carName = carName,
                       .exterior = exterior,
                       .gameMode = look,
                       .rim = *rim,
                       .rimColor = CarDealer::GetColor(carName, ColorChangingParts::Rims, 0, look),
                       .caliper = *caliper,
                       .caliperColor = CarDealer::GetColor(carName, ColorChangingParts::Calipers, 0, look),
                       .bodyColors = CarDealer::GetAllBodyColors(carName, look),
                       .plateText = CarDealer::GetNumberPlateText(carName),
                       .plateColor = CarDealer::GetPlateNumberColor(carName),
                       .tankCapacity = CarDealer::kTankCapacity,
                       .currentFuel = CarDealer::GetCurrentFuel(carName),
                       .maxDamage = CarDealer::kMaxDamage,
                       .currentDamage = CarDealer::GetCurrentDamage(carName),
                       .maxDirt = CarDealer::kMaxCleanness,
                       .currentDirt = CarDealer::GetCurrentCleanness(carName),
                       .withMirror = withMirror,
                       .masterVolume = game.SettingsManager().SoundVolume(),
                       .gameType = gameType,
                       .city = city,
                       .timeOfDay = timeOfDay,
                       .normalModeValues = GetNormalModeValues(carName)});
    return car;
}

// Uses the same exterior template as the gameplay car but no engine, so the colours, plate, lights
// and wheels that InitializeCar would be given are applied here one by one. A missing template
// gives null before anything has been created.
CarExteriorGraphics* CarLoader::LoadGarageCar(CarName carName, GameObject* parent, GameMode gameMode) {
    const auto source = Resources::Load<Template>("CarExteriors/" + EnumName(carName) + "-Exterior");
    if (!source)
        return nullptr;
    GameObject& car = Instantiate(*source, parent);
    auto& exterior = car.Require<CarExteriorGraphics>();
    exterior.ApplyColors(CarDealer::GetAllBodyColors(carName, gameMode));
    exterior.SetNumberPlateText(CarDealer::GetNumberPlateText(carName));
    exterior.SetNumberPlateColor(CarDealer::GetPlateNumberColor(carName));

    // Parked, with nobody in it.
    exterior.UpdateMainLights(0);
    exterior.UpdateBrakeLights(false);
    // A model may lack either lamp, so each is checked.
    for (GameObject* lamp : {exterior.blinkerLeft.Get(), exterior.blinkerRight.Get()})
        if (lamp)
            lamp->SetActive(false);
    exterior.UpdateReverseLights(true);
    if (exterior.driver)
        exterior.driver->SetActive(false);
    exterior.SetReflectionStrength(kShowroomReflection);
    // Either wiper may have no object to turn; those that exist are hidden.
    for (const NeedleProperties* wiper : {&exterior.wiperLeftProperties, &exterior.wiperRightProperties})
        if (wiper->objToRotate)
            wiper->objToRotate->SetActive(false);

    // The rims that this returns are not kept; they stay reachable through the exterior's wheel
    // holders.
    LoadWheels(exterior, carName, CarDealer::GetSelectedWheel(carName),
               CarDealer::GetColor(carName, ColorChangingParts::Rims, 0, gameMode),
               CarDealer::GetColor(carName, ColorChangingParts::Calipers, 0, gameMode));
    return &exterior;
}

// Each holder gets a rim and a caliper as children, both coloured at once. Then the caliper is
// turned and the corner above the holder is mirrored, as the corner's name requires. Only the rims
// are returned.
CarLoader::Rims CarLoader::LoadWheels(CarExteriorGraphics& exterior, CarName carName, WheelName wheel, Color rimColor,
                                      Color caliperColor) {
    const auto caliper = LoadCaliper(carName);
    const auto rim = LoadRim(wheel);
    Rims rims;
    // Stops at the shorter of the two lists: an exterior with two holders leaves the last two rims
    // empty.
    for (std::size_t index = 0; index < exterior.wheelsHolder.size() && index < rims.size(); ++index) {
        GameObject& holder = *exterior.wheelsHolder[index];
        GameObject& rimObject = Instantiate(*rim, &holder);
        Colour(rimObject, MaterialType::Wheel, rimColor);

        GameObject& caliperObject = Instantiate(*caliper, &holder);
        // The holder's parent, not the holder, carries the name that tells which wheel this is.
        // Without a parent the name is empty, and neither the turn nor the mirroring happens.
        GameObject* corner = holder.Parent();
        const std::string_view cornerName = corner ? std::string_view(corner->Name()) : std::string_view();
        // These two diagonal corners need the caliper turned half round its x axis, which negates
        // y and z: a point at (0, 0.1, 0.2) moves to (0, -0.1, -0.2).
        if (cornerName == "RearLeft" || cornerName == "FrontRight")
            caliperObject.SetLocalEulerAngles({180, 0, 0});
        Colour(caliperObject, MaterialType::Etrier, caliperColor);

        // Set outright, so that a rim fitted after a directional one is not left mirrored.
        if (corner) {
            Vec3 scale = corner->LocalScale();
            const auto at = CornerOf(cornerName);
            // The magnitude is kept and only the sign is chosen. With Wheels2, a z scale of 1
            // becomes -1 at FrontRight and stays 1 at FrontLeft; AvantGrand does the reverse.
            // Fitting the same rim twice gives the same sign. The scale sits on the corner, so it
            // applies to the caliper below it as well.
            scale.z = at && IsRimMirrored(wheel, *at) ? -std::abs(scale.z) : std::abs(scale.z);
            corner->SetLocalScale(scale);
        }
        rims[index] = rimObject;
    }
    // Done once after the loop, not for each wheel.
    Resources::ReleaseUnused();
    return rims;
}

// Colours, plate and rim come from the opponent's record, not from CarDealer, which the other
// paths ask for the player's own choices. The caliper's shape still follows from the model's
// defaults.
CarLoader::Rims CarLoader::SetOpponentProperties(CarExteriorGraphics& exterior, const MyCar& opponent) {
    const UpgradeVisual& looks = opponent.upgradeVisual;
    exterior.ApplyColors(looks.bodyColor);
    exterior.SetNumberPlateText(looks.text);
    exterior.SetNumberPlateColor(looks.textColor.ToColor());
    const Rims rims = LoadWheels(exterior, opponent.name, opponent.selectedWheel, looks.wheelColor.ToColor(),
                                 looks.caliperColor.ToColor());
    // Matches LoadGameplayCar, which gives cars the Uber look in multiplayer.
    exterior.SetCarAsUber(true);
    return rims;
}

// Entries follow the order of the wheel holders and may be null, so check each before use.
CarLoader::Materials CarLoader::GetRimsMaterials(const CarExteriorGraphics& exterior) {
    return MaterialsOfHolders(exterior, MaterialType::Wheel);
}

CarLoader::Materials CarLoader::GetCalipersMaterials(const CarExteriorGraphics& exterior) {
    return MaterialsOfHolders(exterior, MaterialType::Etrier);
}

// If the resource is not there, the result is a default NormalModeValues and not a fault.
NormalModeValues CarLoader::GetNormalModeValues(CarName carName) {
    const auto properties =
        Resources::Load<DrivetrainNormalModeProperties>(DrivetrainNormalModeProperties::kResourcePath);
    return properties ? properties->GetNormalModeValuesForCar(carName) : NormalModeValues{};
}

} // namespace fc
