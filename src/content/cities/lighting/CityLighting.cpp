#include "content/cities/lighting/CityLighting.h"

#include "content/cities/lighting/HourLook.h"
#include "content/cities/lighting/HourScenes.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetMaterials.h"
#include "content/cities/streets/Trees.h"
#include "engine/render/Occluders.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/scene/GameObject.h"
#include "game/city/lighting/LevelLightmapData.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/PointLightScript.h"

namespace fc::content::lighting {
namespace {

constexpr float kCrownOpacity = 0.75f;

struct Shade {
    std::vector<Occluders::Prism> prisms;
    std::vector<streets::TreePlace> trees;
    std::vector<const Light*> lamps;
};

std::shared_ptr<const LightMap> BakeHour(const Shade& shade, const HourLook& look) {
    const bool sunny = look.sunIntensity > 0.5f;
    auto map = std::make_shared<LightMap>(sunny ? Euler(look.sunPitch, look.sunYaw, 0) * kForward : Vec3{0});
    for (const Occluders::Prism& prism : shade.prisms)
        map->AddPrism(prism.corners, 0, prism.top);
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

void BuildCityLighting(const CityPlan& plan, GameObject& level) {
    const GameCities city = *ParseEnum<GameCities>(plan.name);
    Shade shade{.trees = streets::PlaceTrees(plan)};
    for (const Occluders* occluders : GameObject::FindComponents<Occluders>())
        shade.prisms.insert(shade.prisms.end(), occluders->Prisms().begin(), occluders->Prisms().end());
    for (const PointLightScript* lamp : GameObject::FindComponents<PointLightScript>())
        if (lamp->bakedLight)
            shade.lamps.push_back(lamp->bakedLight);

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
}

} // namespace fc::content::lighting
