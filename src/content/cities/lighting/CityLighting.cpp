#include "content/cities/lighting/CityLighting.h"

#include "content/cities/lighting/HourLook.h"
#include "content/cities/lighting/HourScenes.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetMaterials.h"
#include "content/cities/streets/Trees.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/scene/GameObject.h"
#include "game/city/lighting/LevelLightmapData.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/PointLightScript.h"
#include "game/city/stations/ServiceStation.h"

namespace fc::content::lighting {
namespace {

constexpr float kCrownOpacity = 0.75f;

struct Shade {
    const CityLightSources& sources;
    std::vector<streets::TreePlace> trees;
    std::vector<const Light*> lamps;
};

std::shared_ptr<const LightMap> BakeHour(const Shade& shade, const HourLook& look) {
    // The moon casts no shadows worth their cost.
    const bool sunny = look.sunIntensity > 0.5f;
    auto map = std::make_shared<LightMap>(sunny ? Euler(look.sunPitch, look.sunYaw, 0) * kForward : Vec3{0});
    for (const auto& add : shade.sources.shadows)
        add(*map);
    for (const streets::TreePlace& tree : shade.trees)
        map->AddBlob(FromPlan(tree.position, tree.crownHeight), tree.crownRadius, kCrownOpacity);
    if (look.lampsLit) {
        for (const Light* lamp : shade.lamps)
            map->AddLamp(lamp->Owner().Position(), lamp->color, lamp->range, lamp->intensity * look.lampStrength);
    }
    return map;
}

SphericalHarmonics ProbeOf(const HourLook& look) {
    return {LightProbe::FromHemisphere(look.ambientSky, look.ambientGround).coefficients};
}

} // namespace

void BuildCityLighting(const CityPlan& plan, GameObject& level, const CityLightSources& sources) {
    const GameCities city = *ParseEnum<GameCities>(plan.name);
    Shade shade{.sources = sources, .trees = streets::PlaceTrees(plan)};
    for (const PointLightScript* lamp : GameObject::FindComponents<PointLightScript>())
        if (lamp->bakedLight)
            shade.lamps.push_back(lamp->bakedLight);
    // The stations' forecourt lamps, which only ever shine baked.
    for (const ServiceStation* station : GameObject::FindComponents<ServiceStation>())
        if (station->lightObj)
            for (const Light* pool : station->lightObj->GetComponentsInChildren<Light>(true))
                shade.lamps.push_back(pool);

    auto& data = level.AddComponent<LevelLightmapData>();
    for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
        const HourLook& look = HourLookOf(city, time);
        data.sceneLightningData.lightingScenariosData.push_back(
            {.lightmaps = {BakeHour(shade, look)}, .lightProbes = {ProbeOf(look)}, .hasRealtimeLights = true});
        data.lightingScenesNames.push_back(HourSceneName(city, time));
    }
    data.lightingScenariosCount = static_cast<int>(data.lightingScenesNames.size());

    auto& materials = level.AddComponent<MaterialsManager>();
    materials.roadMaterialsNormal = {streets::RoadMaterial()};
    materials.roadMaterialsPlanar = {streets::WetRoadMaterial()};
    materials.reflectiveMaterials = {streets::FittingsMaterial()};
    materials.iluminatedMaterials = {streets::LampMaterial()};
    materials.iluminatedMaterials.insert(materials.iluminatedMaterials.end(), sources.glowing.begin(),
                                         sources.glowing.end());
}

} // namespace fc::content::lighting
