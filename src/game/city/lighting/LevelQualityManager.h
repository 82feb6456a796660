#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

#include <string>

namespace fc {

class CameraManager;
class Car;

/// Dresses a city up to the chosen quality, and sets the quality of the cameras and the car to match.
class LevelQualityManager : public Component {
public:
    /// The resource path of the objects that a city adds at one quality: "ObjectsQuality/Rome/Objects_Medium".
    static std::string ObjectsPath(GameCities city, QualityLevel set) {
        return "ObjectsQuality/" + EnumName(city) + "/Objects_" + EnumName(set);
    }
    /// The light that shines on the cars, looked up by this name.
    static constexpr std::string_view kCarLightName = "Directional Light_Car";

    LevelQualityManager& Initialize(QualityLevel quality, CameraManager& cameraManager, Car& car, GameCities city,
                                    TimeOfDay time, bool raining);
    /// Every set from Low up to `quality` (Ultra has no set of its own), at the world's origin.
    void InstantiateObjects(QualityLevel quality, GameCities city);
    /// The car light casts hard shadows above Low.
    void SetDirectionalLight(QualityLevel quality);
};

} // namespace fc
