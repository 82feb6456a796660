#include "game/city/lighting/LevelQualityManager.h"

#include "engine/render/lighting/Light.h"
#include "engine/scene/Template.h"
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

void LevelQualityManager::InstantiateObjects(QualityLevel quality, GameCities city) {
    const QualityLevel top = quality == QualityLevel::Ultra ? QualityLevel::High : quality;
    for (int set = 0; set <= ToInt(top); ++set)
        Instantiate(ObjectsPath(city, static_cast<QualityLevel>(set)), Vec3{}, Quat{});
}

void LevelQualityManager::SetDirectionalLight(QualityLevel quality) {
    GameObject* holder = GameObject::Find(kCarLightName);
    if (Light* light = holder ? holder->GetComponent<Light>() : nullptr)
        light->shadows = quality > QualityLevel::Low ? LightShadows::Hard : LightShadows::None;
}

} // namespace fc
