/*
 * Checks, once for each city, that the lighting made for it is complete and cheap enough to draw.
 * The fixture builds the whole city anew for every test and keeps its objects. One test compares
 * the light maps, pictures and materials with the hours they belong to, another switches the
 * street lamps between night and midday. The last loads the street objects of a quality level and
 * measures, through a camera at the middle junction, what they cost to draw.
 */
#include "content/cities/City.h"
#include "content/cities/lighting/CityPictures.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/city/lighting/LevelLightmapData.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/PointLightScript.h"
#include "game/city/lighting/StreetLights.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/signals/Intersection.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

namespace fc::content {
namespace {

class CityLightingTest : public EngineTest, public testing::WithParamInterface<GameCities> {
protected:
    // The content is registered before the city is built from it. The roads object is then found
    // as the parent of the first junction tile, so the plan must yield at least one such tile.
    CityLightingTest() : city(GetParam()), plan(GetCityPlan(EnumName(city))) {
        RegisterCityContent();
        BuildTogether([this] { objects = BuildCity(plan); });
        roads = objects.junctionTiles.front()->Owner().Parent();
    }

    // Must stay declared above the plan: members are initialised in this order, and the plan is
    // looked up by this city's name.
    const GameCities city;
    const CityPlan& plan;
    CityObjects objects;
    GameObject* roads = nullptr;
};

TEST_P(CityLightingTest, EveryHourHasItsSceneAndItsLightMap) {
    const auto& data = objects.level->Require<LevelLightmapData>();
    // Checked before the loop, and fatal, because the names and scenarios below are indexed by the
    // number of the hour.
    ASSERT_EQ(data.lightingScenariosCount, 3);
    for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
        SCOPED_TRACE(EnumName(time));
        EXPECT_EQ(data.lightingScenesNames[ToInt(time)], EnumName(city) + "_" + EnumName(time));
        const LightingScenarioData& scenario = data.sceneLightningData.lightingScenariosData[ToInt(time)];
        ASSERT_EQ(scenario.lightmaps.size(), 1u);
        EXPECT_EQ(scenario.lightmaps[0]->HasSun(), time != TimeOfDay::Night);
        // Whether lamps shine depends on city and quality as well as the hour, so the expected
        // answer comes from the game's own rule, asked at High.
        const bool lampsLit = LampStateFor(time, city, QualityLevel::High) == LampState::Lit;
        EXPECT_EQ(scenario.lightmaps[0]->HasLamps(), lampsLit) << "pools are baked only when the lamps shine";
        EXPECT_EQ(scenario.lightProbes.size(), 1u);
        EXPECT_TRUE(Resources::Exists<CubeMap>(MaterialsManager::ReflectionPath(city, time)));
        const auto card = Resources::Load<Texture>(lighting::CityCardPath(city, time));
        ASSERT_TRUE(card) << "the build bakes the city selection's pictures";
        // Strictly more than twice as wide as high: 400 by 200 fails, 401 by 200 passes.
        EXPECT_GT(card->Width(), 2 * card->Height());
    }
    const auto map = Resources::Load<Texture>(lighting::MinimapPath(city));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Width(), map->Height()) << "the map is square, like the city";
    for (const QualityLevel set : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
        EXPECT_TRUE(Resources::Exists<Template>(LevelQualityManager::ObjectsPath(city, set)));
    EXPECT_TRUE(Resources::Exists<Material>(std::string(StreetLights::kRainSkyPath)));

    MaterialsManager& materials = objects.level->Require<MaterialsManager>();
    // Initialize comes first, since the road materials are read from the manager right after it.
    materials.Initialize(city, TimeOfDay::Midday);
    ASSERT_FALSE(materials.roadMaterialsNormal.empty());
    for (const auto& road : materials.roadMaterialsNormal)
        EXPECT_TRUE(road->GetTexture(MaterialsManager::kMainTexture)) << road->name;
}

TEST_P(CityLightingTest, LampsStandOnTheRoadsAndShineOnlyAtNight) {
    const std::vector<PointLightScript*> lamps = roads->GetComponentsInChildren<PointLightScript>();
    ASSERT_GT(lamps.size(), 100u);
    // As many lamps under the roads as in the whole scene means that none stands elsewhere, where
    // StreetLights, which is given the roads, might miss it.
    EXPECT_EQ(lamps.size(), GameObject::FindComponents<PointLightScript>().size());
    for (const PointLightScript* lamp : lamps) {
        ASSERT_EQ(lamp->carLight.size(), 1u);
        ASSERT_EQ(lamp->halo.size(), 1u);
        ASSERT_TRUE(lamp->bakedLight);
    }
    const StreetLights lights{roads, nullptr, QualityLevel::High};
    // Night comes first, so that midday has to put out lamps that were really lit.
    for (const TimeOfDay time : {TimeOfDay::Night, TimeOfDay::Midday}) {
        lights.Apply(time, city, false);
        for (const PointLightScript* lamp : lamps) {
            ASSERT_EQ(lamp->carLight[0]->IsActive(), time == TimeOfDay::Night) << EnumName(time);
            ASSERT_EQ(lamp->halo[0]->IsEnabled(), time == TimeOfDay::Night) << EnumName(time);
        }
    }

    // Counts the roads looked at; without it a city with no signals would pass the loop unchecked.
    int signalled = 0;
    for (const Intersection* intersection : GameObject::FindComponents<Intersection>()) {
        for (const IntersectionRoad& road : intersection->intersectionRoads) {
            ++signalled;
            EXPECT_FALSE(road.redLights.empty() || road.yellowLights.empty() || road.greenLights.empty());
        }
    }
    EXPECT_GT(signalled, 0);
}

/// Seen down the open streets, with nothing to hide them, streets leave room for buildings, cars and traffic in the
/// budgets of Low (60k triangles, 150 draw calls) and High (200k, 400).
TEST_P(CityLightingTest, StreetsKeepToTheirShareOfTheDrawingBudget) {
    struct Share {
        QualityLevel quality;
        int triangles, drawCalls;
    };
    // Plan positions are measured from the origin, so the junction with the shortest position
    // vector is the one nearest the middle of the map.
    const Junction& middle = *std::ranges::min_element(
        plan.junctions, {}, [](const Junction& junction) { return Length(junction.position); });
    const Vec3 eye = FromPlan(middle.position, 3),
               target = FromPlan(middle.position + middle.arms[0].direction * 50.0f, 1);
    GameObject& object = GameObject::Create("Camera");
    object.SetPosition(eye);
    object.LookAt(target);
    Camera& camera = object.AddComponent<Camera>();
    // Whatever lies on other layers stays out of the picture and so out of the counts, which
    // leaves the share of the streets.
    camera.cullingMask = MaskOf(GameLayers::roadLayer, GameLayers::pointLightsLayer, GameLayers::propsStaticLayer,
                                GameLayers::foliageLayer);
    // Low may spend a third of its triangles (20000 of 60k) and 45 of its 150 draw calls; High
    // 24000 of 200k and 55 of 400.
    for (const Share share : {Share{QualityLevel::Low, 20000, 45}, Share{QualityLevel::High, 24000, 55}}) {
        std::vector<GameObject*> sets;
        // The sets add up: a quality level shows its own set and those of all lower numbers,
        // starting from zero.
        for (int set = 0; set <= ToInt(share.quality); ++set)
            sets.push_back(Instantiate(LevelQualityManager::ObjectsPath(city, static_cast<QualityLevel>(set))));
        int triangles = 0, drawCalls = 0;
        // Looks in four directions, tilted by 5 degrees, and keeps the worst of each count. The
        // two maxima may come from different views.
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            object.SetRotation(Euler(5, yaw, 0));
            // The statistics are read right after the picture they belong to, before the next view
            // is drawn.
            Snapshot(camera, 640, 360);
            triangles = std::max(triangles, SnapshotStats().triangles);
            drawCalls = std::max(drawCalls, SnapshotStats().drawCalls);
        }
        RecordProperty(EnumName(share.quality) + "Triangles", triangles);
        RecordProperty(EnumName(share.quality) + "DrawCalls", drawCalls);
        EXPECT_LE(triangles, share.triangles) << EnumName(share.quality);
        EXPECT_LE(drawCalls, share.drawCalls) << EnumName(share.quality);
        // The sets must be gone before the next level loads its own, or the lower sets would stand
        // there twice and be counted twice.
        for (GameObject* set : sets)
            DestroyImmediate(set);
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, CityLightingTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc::content
