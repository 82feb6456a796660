/*
 * Checks the look of a city at each hour: baked light scenarios, objects and shadows by quality,
 * street lamps, and shared materials. Each fixture builds a tiny scene from registered stand-alone
 * resources and templates, so no real city is loaded. The scenario tests mark every scenario with
 * its own numbers and read them back from the environment after the asynchronous loads settle. The
 * lamp and material tests apply an hour and a city directly and inspect the objects at once. Tests
 * that run several cases in one body either load an empty scene in between or rely on each call
 * undoing the one before.
 */
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/city/lighting/LevelLightmapData.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/LightingScenarioSwitcher.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/PointLightScript.h"
#include "game/city/lighting/StreetLights.h"
#include "game/city/stations/GasStation.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

/// A city scene with so many scenarios, each with a companion scene that holds an atmosphere of its own.
class ScenarioTest : public EngineTest {
protected:
    // An empty scene; loading it between cases clears away the objects of the case before.
    ScenarioTest() {
        Scenes::Register("Nothing", [] {});
    }

    // Gives scenario i three marks: exposure i + 1, first probe coefficient i, and a light map of
    // its own at maps[i]. Scenario 2, for example, has exposure 3 and coefficient 2. Entries are
    // appended to maps, so a test that calls this twice must clear it first.
    void MakeScenarios(int count) {
        data = GameObject::Create("Level").AddComponent<LevelLightmapData>();
        for (int i = 0; i < count; ++i) {
            const std::string name = "Hour" + std::to_string(i);
            // The index is captured by value because the scene is built when it is loaded, long
            // after the loop has ended.
            Scenes::Register(name, [i] {
                GameObject::Create("Environment").AddComponent<Environment>().exposure = static_cast<float>(i + 1);
            });
            auto map = std::make_shared<LightMap>();
            // The same pointer goes to the scenario and to maps, so the map in force can be
            // recognised by identity.
            maps.push_back(map);
            SphericalHarmonics probe;
            probe.coefficients[0] = static_cast<float>(i);
            data->sceneLightningData.lightingScenariosData.push_back({.lightmaps = {map}, .lightProbes = {probe}});
            data->lightingScenesNames.push_back(name);
        }
        data->lightingScenariosCount = count;
        RunFrames();
    }

    // Adds the switcher and waits out its first load, so the completion callback has already run
    // once when a test goes on.
    LightingScenarioSwitcher& Start(int scenario) {
        switcher = LightingScenarioSwitcher::Add(
            GameObject::Create("Driver"), [this] { ++completions; }, scenario, false);
        EXPECT_TRUE(switcher);
        EXPECT_TRUE(Settle());
        return *switcher;
    }

    /// Runs until the loads are over, and checks on the way that no two companion scenes are ever in at once.
    bool Settle() {
        // The count of loaded companions is taken at every poll, so an overlap in the middle of a
        // switch is caught as well as one at the end. If loading lasts beyond five seconds the
        // result is false.
        return RunUntil(
            [this] {
                int loaded = 0;
                for (const std::string& name : data->lightingScenesNames)
                    loaded += Scenes::IsLoaded(name) ? 1 : 0;
                EXPECT_LE(loaded, 1);
                return !switcher->IsLoading();
            },
            5);
    }

    /// The scenario whose companion scene and baked light are in force.
    int InForce() const {
        // Works back from the exposure to the index, 3 giving scenario 2, then demands that light
        // map, probes and loaded scene agree with it. A mixture of two scenarios fails here. An
        // exposure below 1 gives -1, and the checked access to maps throws.
        const Atmosphere& atmosphere = Environment::Current();
        const int byScene = static_cast<int>(atmosphere.exposure) - 1;
        EXPECT_EQ(atmosphere.lightMap, maps.at(byScene));
        EXPECT_EQ(atmosphere.lightProbes.at(0).coefficients[0], static_cast<float>(byScene));
        EXPECT_TRUE(Scenes::IsLoaded(data->lightingScenesNames[byScene]));
        return byScene;
    }

    Ref<LevelLightmapData> data;
    Ref<LightingScenarioSwitcher> switcher;
    std::vector<std::shared_ptr<const LightMap>> maps;
    int completions = 0;
};

TEST_F(ScenarioTest, HoursGoBackAndForthAndEachLoadEndsOnce) {
    struct Case {
        int scenarios, start;
        std::vector<int> order;
    };
    // The order turns round at either end instead of wrapping: three scenarios from 0 go 1, 2,
    // then back 1, 0, and up again. Starting at the last one goes down first. A single scenario
    // can only ask for itself.
    for (const Case& test :
         {Case{3, 0, {1, 2, 1, 0, 1, 2}}, Case{3, 2, {1, 0, 1, 2}}, Case{2, 0, {1, 0, 1}}, Case{1, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << test.scenarios << " scenarios from " << test.start);
        // The empty scene, the cleared maps and the zeroed counter make each case start afresh
        // within one test body; stale maps would shift the indices that InForce relies on.
        Scenes::LoadNow("Nothing");
        maps.clear();
        completions = 0;
        MakeScenarios(test.scenarios);
        // Kept so that every switch can be checked to leave the city as the active scene, although
        // companion scenes come and go beside it.
        const std::string city = Scenes::Active();
        LightingScenarioSwitcher& lights = Start(test.start);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(InForce(), test.start);
        for (const int next : test.order) {
            EXPECT_EQ(lights.SwitchLightmap(), next);
            ASSERT_TRUE(Settle());
            EXPECT_EQ(InForce(), next);
            EXPECT_EQ(Scenes::Active(), city) << "what the level makes later must not end with the hour";
        }
        // One completion comes from the start and one from each request: six switches make 7, and
        // the case with a single scenario makes 4 from its three requests.
        EXPECT_EQ(completions, 1 + std::ssize(test.order)) << "asking for the hour in force ends its load as well";
    }
}

TEST_F(ScenarioTest, ASwitchDuringALoadWaitsForItAndLoadsOnlyTheLastHour) {
    MakeScenarios(3);
    LightingScenarioSwitcher& lights = Start(0);
    // The second request is made while the first is loading and already counts on from it,
    // returning 2 and not 1 again. Only two completions are expected in total, the start and hour
    // 2, because the load of hour 1 is passed over or absorbed rather than reported separately.
    EXPECT_EQ(lights.SwitchLightmap(), 1);
    EXPECT_TRUE(lights.IsLoading());
    EXPECT_EQ(lights.SwitchLightmap(), 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(InForce(), 2);
    EXPECT_EQ(completions, 2);
}

TEST_F(ScenarioTest, ASceneWithoutScenariosStillFinishesItsLook) {
    const LogCapture log;
    // No switcher comes back, yet the callback still has to run once. It must come later than 0.05
    // s and no later than 0.15 s, so a caller that waits for it is neither called from inside Add
    // nor left hanging.
    EXPECT_FALSE(LightingScenarioSwitcher::Add(
        GameObject::Create("Driver"), [this] { ++completions; }, 0, false));
    RunFor(0.05f);
    EXPECT_EQ(completions, 0);
    RunFor(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("Lightning scenarios not found for this scene"), 1);
}

TEST_F(ScenarioTest, AScenarioWithoutLightMapsClearsThem) {
    MakeScenarios(2);
    // Emptied before the start, so the switch from 0 to 1 goes from a scenario with a map to one
    // without. The old map must not linger. InForce cannot be used here, since it expects the map
    // of the scenario.
    data->sceneLightningData.lightingScenariosData[1].lightmaps.clear();
    const LogCapture log;
    Start(0).SwitchLightmap();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Environment::Current().lightMap, nullptr);
    EXPECT_EQ(log.Count("No lightmaps stored in scenario 1"), 1);
}

class LevelQualityTest : public EngineTest {
protected:
    LevelQualityTest() {
        Scenes::Register("Nothing", [] {});
    }
};

TEST_F(LevelQualityTest, EachQualityAddsTheSetsUpToItsOwnAndShadowsTheCarAboveLow) {
    struct Case {
        QualityLevel quality;
        int sets;
    };
    // The sets add up: Medium brings Low and Medium, which makes 2. Ultra has no set of its own
    // and stops at the same 3 as High.
    for (const Case test : {Case{QualityLevel::Low, 1}, Case{QualityLevel::Medium, 2}, Case{QualityLevel::High, 3},
                            Case{QualityLevel::Ultra, 3}}) {
        // Without this the objects of the previous quality would still be found by name and
        // counted again.
        Scenes::LoadNow("Nothing");
        for (const QualityLevel set : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
            RegisterTemplate(LevelQualityManager::ObjectsPath(GameCities::Rome, set), [](GameObject&) {});
        // Created under the name by which the quality manager looks for the car's light, and
        // before SetDirectionalLight is called.
        Light& light = GameObject::Create(std::string(LevelQualityManager::kCarLightName)).AddComponent<Light>();
        auto& quality = GameObject::Create("Level").AddComponent<LevelQualityManager>();
        quality.InstantiateObjects(test.quality, GameCities::Rome);
        quality.SetDirectionalLight(test.quality);
        int made = 0;
        for (const QualityLevel set : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
            made += GameObject::Find("Objects_" + EnumName(set)) ? 1 : 0;
        EXPECT_EQ(made, test.sets) << EnumName(test.quality);
        EXPECT_EQ(light.shadows, test.quality == QualityLevel::Low ? LightShadows::None : LightShadows::Hard);
    }
}

/// A street with one lamp, a station with a light and, if asked, the props light of a night scene.
class StreetLightsTest : public EngineTest {
protected:
    // The lamp hangs two levels below the roads object, under a tile, so the street lights have to
    // search down the whole tree. Its bulb, halo and baked light sit on separate children and can
    // be switched independently.
    StreetLightsTest() {
        GameObject& tile = roads.CreateChild("Tile");
        GameObject& post = tile.CreateChild("Post");
        lamp = post.AddComponent<PointLightScript>();
        GameObject& bulb = post.CreateChild("Light");
        bulb.AddComponent<Light>(LightType::Point);
        lamp->carLight.emplace_back(bulb);
        lamp->halo.emplace_back(post.CreateChild("Halo").AddComponent<Halo>());
        lamp->bakedLight = post.CreateChild("Baked").AddComponent<Light>(LightType::Point);
        GasStation& station = GameObject::Create("Station").AddComponent<GasStation>();
        station.lightObj = station.Owner().CreateChild("Light");
        stationLight = station.lightObj;
        Resources::Register<Material>(std::string(StreetLights::kRainSkyPath), [] { return Material("Rain"); });
    }

    // The light starts with nothing but the static props in its mask, which lets a test tell
    // adding a layer from replacing the mask.
    Light& AddPropsLight() {
        Light& light = GameObject::Create(std::string(StreetLights::kPropsLightName)).AddComponent<Light>();
        light.cullingMask = MaskOf(GameLayers::propsStaticLayer);
        return light;
    }
    // A lamp counts as lit only when its object is active and the light on it is enabled; either
    // one alone leaves it dark.
    bool LampLit() const { return lamp->carLight[0]->IsActive() && lamp->carLight[0]->Require<Light>().IsEnabled(); }
    bool HaloLit() const { return lamp->halo[0]->IsEnabled(); }
    bool RainSky() const { return Environment::Current().skybox && Environment::Current().skybox->name == "Rain"; }

    // Created by its initializer, which runs before the constructor body that hangs the tile on
    // it.
    GameObject& roads = GameObject::Create("Roads");
    Ref<PointLightScript> lamp;
    Ref<GameObject> stationLight;
};

TEST_F(StreetLightsTest, LampsFollowTheHourTheCityAndTheQuality) {
    struct Case {
        TimeOfDay time;
        GameCities city;
        QualityLevel quality;
        bool lamp, halo, station;
    };
    // The last three values are lamp, halo and station. In these cases midday is dark everywhere,
    // and the sunset lights New York but not Miami, Rome or Los Angeles. Low quality keeps the
    // halo alone: New York at sunset has all three on Medium and only the halo on Low.
    constexpr Case kCases[] = {
        {TimeOfDay::Midday, GameCities::NewYork, QualityLevel::Ultra, false, false, false},
        {TimeOfDay::SunsetSunrise, GameCities::Miami, QualityLevel::High, false, false, false},
        {TimeOfDay::SunsetSunrise, GameCities::Rome, QualityLevel::High, false, false, false},
        {TimeOfDay::SunsetSunrise, GameCities::LosAngeles, QualityLevel::High, false, false, false},
        {TimeOfDay::SunsetSunrise, GameCities::NewYork, QualityLevel::Medium, true, true, true},
        {TimeOfDay::SunsetSunrise, GameCities::NewYork, QualityLevel::Low, false, true, false},
        {TimeOfDay::Night, GameCities::Miami, QualityLevel::Medium, true, true, true},
        {TimeOfDay::Night, GameCities::Rome, QualityLevel::Low, false, true, false},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(EnumName(test.time) + " in " + EnumName(test.city) + " at " + EnumName(test.quality));
        // All cases share one lamp and one station, so each call must also switch off what the
        // previous one left on. Going from Medium to Low at sunset in New York, for instance, has
        // to put out the lamp and the station again. The baked light must be off after every case.
        StreetLights{&roads, nullptr, test.quality}.Apply(test.time, test.city, false);
        EXPECT_EQ(LampLit(), test.lamp);
        EXPECT_EQ(HaloLit(), test.halo);
        EXPECT_EQ(stationLight->IsActive(), test.station);
        EXPECT_FALSE(lamp->bakedLight->IsEnabled());
        EXPECT_FALSE(RainSky());
    }
}

TEST_F(StreetLightsTest, ALowNightLightsTheCarByThePropsLightAndRainBringsItsSky) {
    Light& props = AddPropsLight();
    StreetLights{&roads, nullptr, QualityLevel::Low}.Apply(TimeOfDay::Night, GameCities::Miami, true);
    // The car's layer has to be added to the mask while the props stay in it; otherwise the street
    // would go dark when the car is lit.
    EXPECT_TRUE(InMask(props.cullingMask, GameLayers::carExteriorLayer));
    EXPECT_TRUE(InMask(props.cullingMask, GameLayers::propsStaticLayer));
    EXPECT_TRUE(RainSky());

    // Moving on to the dusk puts everything out.
    StreetLights{&roads, nullptr, QualityLevel::High}.Apply(TimeOfDay::SunsetSunrise, GameCities::Miami, true);
    EXPECT_FALSE(LampLit() || HaloLit());
}

TEST_F(StreetLightsTest, WithoutThePropsLightARainyNightStillGetsItsSky) {
    // No props light is made here, so the search for it comes back empty. The halo and the sky
    // must still be set, which means the missing light may not cut the work short.
    StreetLights{&roads, nullptr, QualityLevel::Low}.Apply(TimeOfDay::Night, GameCities::Rome, true);
    EXPECT_TRUE(HaloLit());
    EXPECT_TRUE(RainSky());
}

TEST_F(StreetLightsTest, LampsThatAreSwitchedOffStayAsTheyAre) {
    const StreetLights lights{&roads, nullptr, QualityLevel::High};
    // Starts from a known dark state. The post is then inactive during the request to light it and
    // active again for the check, so the result shows that the request skipped it, not merely that
    // its parent was off.
    lights.SwitchLightsOnLampost(false, false);
    lamp->Owner().SetActive(false);
    lights.SwitchLightsOnLampost(true, true);
    lamp->Owner().SetActive(true);
    EXPECT_FALSE(LampLit() || HaloLit());
}

/// The shared materials of a scene, named as the scene names them.
class MaterialsTest : public EngineTest {
protected:
    MaterialsTest() {
        // Only three cities have road textures, and only one named Road. That leaves Los Angeles
        // without a folder and Gravel without a texture, which the tests depend on. Reflections
        // exist for every pair of city and hour.
        for (const char* city : {"Miami", "Rome", "NewYork"})
            Resources::Register<Texture>(std::string("RoadTextures/") + city + "/Road",
                                         [] { return Texture(Bitmap(1, 1)); });
        for (const GameCities city : EnumValues<GameCities>())
            for (const TimeOfDay time : EnumValues<TimeOfDay>())
                Resources::Register<CubeMap>(MaterialsManager::ReflectionPath(city, time),
                                             [] { return std::make_shared<CubeMap>(1); });
        Resources::Register<Texture>(std::string(MaterialsManager::kDetailNormalsPath),
                                     [] { return Texture(Bitmap(1, 1)); });
        // The materials already exist here, as member initializers run before this body. Two
        // separate materials share the name Road, one normal and one planar, so a texture chosen
        // by name has to reach both.
        manager.roadMaterialsNormal = {road};
        manager.roadMaterialsPlanar = {wet, missing};
        manager.reflectiveMaterials = {glass};
        manager.iluminatedMaterials = {windows};
    }

    MaterialsManager& manager = GameObject::Create("Level").AddComponent<MaterialsManager>();
    std::shared_ptr<Material> road = std::make_shared<Material>("Road"), wet = std::make_shared<Material>("Road"),
                              missing = std::make_shared<Material>("Gravel"),
                              glass = std::make_shared<Material>("Glass"),
                              windows = std::make_shared<Material>("Windows");
};

TEST_F(MaterialsTest, RoadsTakeTheirCitysTexturesByNameAndLosAngelesPavesLikeNewYork) {
    for (const GameCities city : EnumValues<GameCities>()) {
        SCOPED_TRACE(EnumName(city));
        manager.Initialize(city, TimeOfDay::Midday);
        // For Los Angeles the expected path becomes RoadTextures/NewYork/Road; the other cities
        // use their own folder.
        const GameCities paving = city == GameCities::LosAngeles ? GameCities::NewYork : city;
        const auto expected = Resources::Load<Texture>("RoadTextures/" + EnumName(paving) + "/Road");
        EXPECT_EQ(road->GetTexture(MaterialsManager::kMainTexture), expected);
        EXPECT_EQ(wet->GetTexture(MaterialsManager::kMainTexture), expected);
        // Planar roads get the shared detail normals as their bump map, the same for every city.
        EXPECT_EQ(wet->GetTexture(MaterialsManager::kBumpMap),
                  Resources::Load<Texture>(MaterialsManager::kDetailNormalsPath));
        EXPECT_EQ(wet->GetTexture(MaterialsManager::kDetailMap), nullptr) << "a missing texture clears the property";
        // No Gravel texture is registered, so the material must end up with none, not with the one
        // of another road.
        EXPECT_EQ(missing->GetTexture(MaterialsManager::kMainTexture), nullptr);
    }
}

TEST_F(MaterialsTest, TheHourSetsReflectionsAndGlowButLeavesTheRoads) {
    manager.Initialize(GameCities::Rome, TimeOfDay::Midday);
    // Remembered before the loop: later calls for other cities must leave the roads with what
    // Initialize gave them.
    const auto rome = road->GetTexture(MaterialsManager::kMainTexture);
    // The row is the hour and the column the city, both by their enum numbers. Hour 1 is the one
    // that depends on the city: city 2 glows at 1 and city 3 at 0.5, while hour 0 is 0 and hour 2
    // is 1 throughout. A new hour or city needs a new row or column, or the lookup below runs past
    // the table.
    constexpr float kGlow[3][4] = {{0, 0, 0, 0}, {0, 0, 1, 0.5f}, {1, 1, 1, 1}};
    for (const GameCities city : EnumValues<GameCities>()) {
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            SCOPED_TRACE(EnumName(time) + " in " + EnumName(city));
            manager.SetMaterials(city, time);
            const auto cube = Resources::Load<CubeMap>(MaterialsManager::ReflectionPath(city, time));
            // The illuminated materials take the reflection too, not just the glow, so windows are
            // checked for both.
            EXPECT_EQ(glass->GetTexture(MaterialsManager::kCube), cube);
            EXPECT_EQ(windows->GetTexture(MaterialsManager::kCube), cube);
            EXPECT_EQ(windows->GetFloat(MaterialsManager::kGlowStrength, -1), kGlow[ToInt(time)][ToInt(city)]);
            EXPECT_EQ(road->GetTexture(MaterialsManager::kMainTexture), rome);
        }
    }
}

} // namespace
} // namespace fc
