/*
 * Hands one quality to the city's object sets, the cameras and the car in turn; Initialize itself
 * leaves the car light's shadows to SetDirectionalLight.
 */
#include "game/city/lighting/LevelQualityManager.h"

#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"

namespace fc {

LevelQualityManager& LevelQualityManager::Initialize(QualityLevel quality, CameraManager& cameraManager, Car& car,
                                                     GameCities city, TimeOfDay time, bool raining) {
    InstantiateObjects(quality, city);
    cameraManager.SetQuality(quality, city, raining);
    car.SetCarQuality(quality, city, time);
    return *this;
}

} // namespace fc
