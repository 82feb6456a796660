/*
 * Bakes one light map for each hour of a city and stores them, with ambient probes and scene
 * names, on the level's object. Lamps and trees are first gathered into a plain Shade on the
 * calling thread, then BakeHour turns that into maps in parallel, and the results are appended in
 * the order of the hours. Lamps are found by searching the existing objects, so those must be
 * there before the call.
 */
#include "content/cities/lighting/CityLighting.h"

#include "content/cities/lighting/HourLook.h"
#include "content/cities/lighting/HourScenes.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/StreetMaterials.h"
#include "content/cities/streets/Trees.h"
#include "engine/core/Parallel.h"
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

/// A lamp as the light maps take it, read off its object beforehand: the hours are baked on several threads, and
/// objects belong to the main one.
struct BakedLamp {
    Vec3 position;
    Color color;
    float range = 0;
    float intensity = 0;
};

struct Shade {
    // Only a reference: the sources must outlive the parallel bake.
    const CityLightSources& sources;
    std::vector<streets::TreePlace> trees;
    std::vector<BakedLamp> lamps;
};

std::shared_ptr<const LightMap> BakeHour(const Shade& shade, const HourLook& look) {
    // The moon casts no shadows worth their cost.
    const bool sunny = look.sunIntensity > 0.5f;
    auto map = std::make_shared<LightMap>(sunny ? Euler(look.sunPitch, look.sunYaw, 0) * kForward : Vec3{0});
    // Each of these functions runs once for every hour, possibly on several threads at once, so it
    // may change the map it is given but no state shared between hours.
    for (const auto& add : shade.sources.shadows)
        add(*map);
    for (const streets::TreePlace& tree : shade.trees)
        map->AddBlob(FromPlan(tree.position, tree.crownHeight), tree.crownRadius, kCrownOpacity);
    // By day the lamps are left out altogether; when lit, an intensity of 2 at a lampStrength of
    // 0.5 goes in as 1.
    if (look.lampsLit) {
        for (const BakedLamp& lamp : shade.lamps)
            map->AddLamp(lamp.position, lamp.color, lamp.range, lamp.intensity * look.lampStrength);
    }
    return map;
}

SphericalHarmonics ProbeOf(const HourLook& look) {
    return {LightProbe::FromHemisphere(look.ambientSky, look.ambientGround).coefficients};
}

} // namespace

void BuildCityLighting(const CityPlan& plan, GameObject& level, const CityLightSources& sources) {
    // The plan must bear the name of a GameCities value, since the hours' looks and scene names
    // are chosen by it.
    const GameCities city = *ParseEnum<GameCities>(plan.name);
    Shade shade{.sources = sources, .trees = streets::PlaceTrees(plan)};
    const auto bake = [&](const Light& lamp) {
        shade.lamps.push_back({lamp.Owner().Position(), lamp.color, lamp.range, lamp.intensity});
    };
    const auto [lamps, stations] = GameObject::FindComponentsOfEach<PointLightScript, ServiceStation>();
    for (const PointLightScript* lamp : lamps)
        if (lamp->bakedLight)
            bake(*lamp->bakedLight);
    // The stations' forecourt lamps, which only ever shine baked.
    for (const ServiceStation* station : stations)
        if (station->lightObj)
            for (const Light* pool : station->lightObj->GetComponentsInChildren<Light>(true))
                bake(*pool);

    const std::vector<TimeOfDay> hours = EnumValues<TimeOfDay>();
    // Sized beforehand so that each job writes only its own slot, which needs no lock and keeps
    // the hours in order whichever finishes first.
    std::vector<std::shared_ptr<const LightMap>> maps(hours.size());
    ParallelFor(static_cast<int>(maps.size()),
                [&](int hour) { maps[hour] = BakeHour(shade, HourLookOf(city, hours[hour])); });
    auto& data = level.AddComponent<LevelLightmapData>();
    for (std::size_t hour = 0; hour < maps.size(); ++hour) {
        const TimeOfDay time = hours[hour];
        // The scenario and its scene name are pushed together, so one index finds both.
        data.sceneLightningData.lightingScenariosData.push_back(
            {.lightmaps = {maps[hour]}, .lightProbes = {ProbeOf(HourLookOf(city, time))}, .hasRealtimeLights = true});
        data.lightingScenesNames.push_back(HourSceneName(city, time));
    }
    data.lightingScenariosCount = static_cast<int>(data.lightingScenesNames.size());

    auto& materials = level.AddComponent<MaterialsManager>();
    materials.roadMaterialsNormal = {streets::RoadMaterial()};
    materials.roadMaterialsPlanar = {streets::WetRoadMaterial()};
    materials.reflectiveMaterials = {streets::FittingsMaterial()};
    materials.iluminatedMaterials = {streets::LampMaterial()};
    // Added to the lamp material rather than replacing it, so windows and signs change with the
    // street lamps.
    materials.iluminatedMaterials.insert(materials.iluminatedMaterials.end(), sources.glowing.begin(),
                                         sources.glowing.end());
}

} // namespace fc::content::lighting
