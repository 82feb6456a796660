#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarName.h"
#include "game/catalogue/WheelName.h"
#include "game/core/GameEnums.h"

#include <array>
#include <memory>

namespace fc {

class Car;
class CarExteriorGraphics;
class Material;
struct MyCar;
struct NormalModeValues;

/// Builds cars from their templates and dresses them as their owner has.
class CarLoader final : public Component {
public:
    /// In the order of the exterior's wheel holders.
    using Rims = std::array<Ref<GameObject>, 4>;
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// The player's car for a level, with its upgrades and its stored fuel, damage and dirt.
    static Car& LoadGameplayCar(CarName carName, const GameObject& start, GameMode gameMode, GameType gameType,
                                GameCities city, TimeOfDay timeOfDay, bool withMirror);
    /// The body alone, parked and unlit; null if the model has no exterior. The caller sets the taxi look.
    static CarExteriorGraphics* LoadGarageCar(CarName carName, GameObject* parent, GameMode gameMode);
    /// Adds a rim and a caliper to each wheel holder; what is there already stays.
    static Rims LoadWheels(CarExteriorGraphics& exterior, CarName carName, WheelName wheel, Color rimColor,
                           Color caliperColor);
    /// Dresses another player's car from the record that he published, once that has been repaired.
    static Rims SetOpponentProperties(CarExteriorGraphics& exterior, const MyCar& opponent);

    /// One for each wheel holder.
    static Materials GetRimsMaterials(const CarExteriorGraphics& exterior);
    static Materials GetCalipersMaterials(const CarExteriorGraphics& exterior);
    static NormalModeValues GetNormalModeValues(CarName carName);
};

} // namespace fc
