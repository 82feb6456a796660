/*
 * Checks the rain and the wet road's mirror on small stretches of road. The rain tests step
 * RainManager by hand before each engine frame and read its particle limits as the strength of the
 * rain. The reflection tests call WeatherChanged directly, then move the car or remove tiles and
 * see which roads still cast into the mirror. Both fixtures register the weather content first, as
 * the managers draw on it.
 */
#include "content/weather/Weather.h"
#include "engine/core/Fault.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/weather/RainManager.h"
#include "game/city/weather/ReflectionManager.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

// False for infinity and NaN, which a division by a time of zero would give.
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// A stretch of road, two cameras and the rain over them.
class RainTest : public EngineTest {
protected:
    RainTest() {
        content::RegisterWeather();
        GameObject& road = GameObject::Create("Road");
        road.SetLayer(GameLayers::roadLayer);
        // The road reaches 50 m each way from the origin, with its top at y = 0.
        road.AddComponent<BoxCollider>(Vec3{100, 1, 100}, Vec3{0, -0.5f, 0});
        first = &GameObject::Create("First camera");
        second = &GameObject::Create("Second camera");
        first->SetPosition({0, 2, -5});
        second->SetPosition({0, 1.2f, 0.5f});
        active = first;
        rain = &Instantiate(RainManager::kPath)->Require<RainManager>();
        // The rain gets functions, not values, so a test changes the camera or the target just by
        // assigning to the field.
        rain->Initialize({[this] { return active.Get(); }, [this]() -> std::optional<Vec3> { return target; }});
    }

    /// A frame of the level: the rain's step, then the engine's.
    void Rain(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.0f) {
            rain->UpdateRain();
            RunFrames();
        }
    }
    // The limit on particles, not the number alive, so it shows a fade without waiting for old
    // drops to die.
    int Drops() const { return rain->rainParticleSystem->maxParticles; }
    int Ripples() const { return rain->rippleParticleSystem->maxParticles; }

    Ref<GameObject> first, second;
    Ref<GameObject> active;
    Vec3 target{0, 0.5f, 0};
    Ref<RainManager> rain;
};

TEST_F(RainTest, DropsHangOnTheActiveCameraAndEndWithTheRain) {
    // Held as a Ref because it is read again after the rain is gone, when it has to test as empty.
    const Ref<GameObject> drops = &rain->rainParticleSystem->Owner();
    EXPECT_EQ(drops->Parent(), first.Get());
    active = second;
    Rain(0.1f);
    EXPECT_EQ(drops->Parent(), second.Get()) << "a change of camera takes the drops along";
    EXPECT_EQ(drops->LocalPosition(), Vec3{});
    EXPECT_GT(Environment::Current().wetness, 0);

    rain->DestroyRain();
    RunFrames();
    EXPECT_EQ(Environment::Current().wetness, 0) << "the ground dries";
    EXPECT_FALSE(rain);
    EXPECT_FALSE(drops) << "the drops hang outside the rain's object, and end with it all the same";
    EXPECT_TRUE(second) << "the camera stays";
    // Raising the event with no rain left has to do nothing and report no fault.
    RainManager::TriggerStopRainEvent(true);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RainTest, AFrameInWhichNoTimePassesLeavesTheRainAsItWas) {
    Rain(0.5f);
    // A jump of 1 m gives the speed something to measure. Dividing by the zero time between the
    // next two steps would leave a value that Finite refuses.
    target += Vec3{1, 0, 0};
    // Twice in one frame: no time between the two.
    rain->UpdateRain();
    rain->UpdateRain();
    EXPECT_TRUE(Finite(rain->CameraVelocity()));
    for (const ParticleSystem* system :
         {rain->rainParticleSystem.Get(), rain->rippleParticleSystem.Get(), rain->splashParticleSystem.Get()})
        EXPECT_TRUE(Finite(system->velocityOverLifetime));
}

TEST_F(RainTest, TheRainFadesOffTheRoadAndUnderADoor) {
    // Read before the first step, so these are the full amounts before any fade has begun.
    const int fullDrops = Drops(), fullRipples = Ripples();
    // A fade of whole particles comes to rest a frame's share short of its aim.
    const auto nearlyFull = [&] { return Drops() > fullDrops * 9 / 10 && Ripples() > fullRipples * 3 / 4; };
    Rain(3);
    EXPECT_TRUE(nearlyFull()) << Drops() << " drops, " << Ripples() << " ripples";

    // The road ends at x = 50, so nothing lies under the target here.
    target = {500, 0.5f, 0};
    Rain(8);
    EXPECT_EQ(Drops(), 0) << "no road under the camera";
    target = {0, 0.5f, 0};
    Rain(8);
    EXPECT_TRUE(nearlyFull()) << Drops() << " drops";

    // A door differs from a missing road: the ripples stop altogether and IsRaining turns false,
    // but part of the drops remains.
    RainManager::TriggerStopRainEvent(true);
    Rain(8);
    EXPECT_FALSE(rain->IsRaining());
    EXPECT_EQ(Ripples(), 0);
    EXPECT_GT(Drops(), fullDrops / 4);
    EXPECT_LT(Drops(), fullDrops * 3 / 4) << "a door brings the drops down to about half";
    // The fade can be turned round: both amounts climb back to nearly full.
    RainManager::TriggerStopRainEvent(false);
    Rain(8);
    EXPECT_TRUE(nearlyFull()) << Drops() << " drops, " << Ripples() << " ripples";
}

/// Road tiles in a row along z, each with its road mesh, and a car at the origin.
class ReflectionTest : public EngineTest {
protected:
    ReflectionTest() {
        content::RegisterWeather();
        for (const char* name : {"Road", "Kerb"}) {
            // Wet and dry materials share their names and differ in folder and shader, so a swap
            // can be made by name alone. The lambdas keep only a pointer, which stays valid
            // because the names are string literals.
            Resources::Register<Material>(std::string(ReflectionManager::kWetFolder) + name,
                                          [name] { return Material(name, Shader::WetRoad); });
            Resources::Register<Material>(std::string(ReflectionManager::kDryFolder) + name,
                                          [name] { return Material(name); });
        }
        car = &GameObject::Create("Car");
        manager = &GameObject::Create("ReflectionManager").AddComponent<ReflectionManager>();
        manager->Initialize(nullptr, *car);
    }

    // Returns the renderer of the tile's surface, which is a child of the tile. The surface is 40
    // long, so tiles at z = 0 and z = 40 meet edge to edge.
    MeshRenderer& AddTile(float z) {
        GameObject& tile = GameObject::Create("Tile");
        tile.SetPosition({0, 0, z});
        tile.AddComponent<RoadTile>();
        GameObject& surface = tile.CreateChild("Surface");
        surface.SetLayer(GameLayers::roadLayer);
        surface.AddComponent<BoxCollider>(Vec3{12, 0.2f, 40}, Vec3{0, -0.1f, 0});
        // One name with the suffix of an instance and one without, so that both have to find their
        // wet material.
        auto road = std::make_shared<Material>("Road (Instance)");
        auto kerb = std::make_shared<Material>("Kerb");
        return surface.AddComponent<MeshRenderer>(MeshBuilder().Box({}, {12, 0.1f, 40}).Build(),
                                                  std::vector<std::shared_ptr<Material>>{road, kerb});
    }

    Ref<GameObject> car;
    Ref<ReflectionManager> manager;
};

TEST_F(ReflectionTest, RainMakesEveryRoadWetAndDryWeatherTakesItAllAway) {
    MeshRenderer& near = AddTile(0);
    AddTile(40);
    // Beyond the 280 m within which casters are switched on, yet it still gets a caster.
    MeshRenderer& far = AddTile(300);
    RunFrames();

    manager->WeatherChanged(true);
    ASSERT_TRUE(manager->Renderer());
    EXPECT_EQ(manager->CasterCount(), 3u);
    EXPECT_EQ(manager->ActiveCasterCount(), 2u) << "only within 280 m of the car";
    for (const auto& material : near.sharedMaterials)
        EXPECT_EQ(material->shader, Shader::WetRoad) << material->name << ": a name without brackets is used whole";

    manager->WeatherChanged(true);
    // The casters of the first call need a frame to go; counted earlier, they could still be among
    // those found.
    RunFrames();
    EXPECT_EQ(GameObject::FindComponents<PlanarReflectionCaster>().size(), 3u) << "a second call replaces the casters";
    EXPECT_EQ(PlanarReflection::All().size(), 1u);

    // Takes the whole tile, not just its surface, so the reference far must not be used after
    // this.
    Destroy(&far.Owner().Parent()->Root());
    RunFrames();
    EXPECT_EQ(manager->CasterCount(), 2u) << "a tile that is gone is no longer listed";

    manager->WeatherChanged(false);
    RunFrames();
    EXPECT_EQ(manager->Renderer(), nullptr);
    EXPECT_TRUE(GameObject::FindComponents<PlanarReflectionCaster>().empty());
    // The road has its dry material back, not merely a wet one without a mirror.
    EXPECT_EQ(near.sharedMaterials.front()->shader, Shader::Lit);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(ReflectionTest, TheNearRoadsAreFoundAgainAfterTwentyFiveMetres) {
    AddTile(0);
    AddTile(300);
    RunFrames();
    manager->WeatherChanged(true);
    EXPECT_EQ(manager->ActiveCasterCount(), 1u);
    // The far tile is now 276 m away and so within reach, but the near roads are looked for again
    // only after a move of 25 m.
    car->SetPosition({0, 0, 24});
    RunFrames(3);
    EXPECT_EQ(manager->ActiveCasterCount(), 1u);
    car->SetPosition({0, 0, 25});
    RunFrames(3);
    EXPECT_EQ(manager->ActiveCasterCount(), 2u);
}

TEST_F(ReflectionTest, TheMirrorReachesLessFarOnASlopeAndNotAtAllOffTheRoad) {
    // Chosen so that the reach above the least value of 15 is 100. A slope of 8 then gives 15 + 36
    // = 51, and one of 12 leaves just the 15.
    constexpr float kTemplate = 115;
    EXPECT_FLOAT_EQ(ReflectionManager::FarClipOnSlope(0, kTemplate), kTemplate);
    EXPECT_FLOAT_EQ(ReflectionManager::FarClipOnSlope(8, kTemplate), 15 + 0.36f * (kTemplate - 15));
    EXPECT_FLOAT_EQ(ReflectionManager::FarClipOnSlope(12, kTemplate), 15);
    EXPECT_EQ(ReflectionManager::BaseMaterialName("Road (Instance)"), "Road");
    EXPECT_EQ(ReflectionManager::BaseMaterialName("Kerb"), "Kerb");

    AddTile(0);
    RunFrames();
    manager->WeatherChanged(true);
    // Taken on level road, where the slope shortens nothing.
    const float full = manager->Renderer()->farClip;
    RunFrames(3);
    EXPECT_FLOAT_EQ(manager->Renderer()->farClip, full);
    EXPECT_LT(Distance(manager->Renderer()->Owner().Position(), Vec3{0, 0, 0.05f}), 0.01f)
        << "on the road under the car";
    // The tile is 12 wide and ends at x = 6. Off the road the mirror's object stays and only its
    // reach drops to zero, unlike in dry weather, when it is removed.
    car->SetPosition({100, 0, 0});
    RunFor(0.2f);
    EXPECT_EQ(manager->Renderer()->farClip, 0) << "no road under the car";
}

} // namespace
} // namespace fc
