// What LevelQualityManager does to the scene itself: the object sets and the car light's shadows.
#include "engine/render/lighting/Light.h"
#include "engine/scene/Template.h"
#include "game/city/lighting/LevelQualityManager.h"

namespace fc {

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
