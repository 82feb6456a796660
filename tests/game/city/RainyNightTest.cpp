// A rainy night in a city, as the level builds it: rain, thunder, wet mirrored roads and the rain's sound.

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/scene/Scenes.h"
#include "game/city/level/LevelManager.h"
#include "game/city/sound/AmbientSounds.h"
#include "game/city/weather/RainManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

#include <chrono>

namespace fc {
namespace {

constexpr int kWidth = 960, kHeight = 540;

class RainyNightTest : public GameTest {
protected:
    /// A free ride in New York at that hour on High; true if it rains.
    bool Open(TimeOfDay hour, std::uint64_t seed) {
        // Restarting gives every call a fresh game, so one test can open several levels in turn.
        // Hour, quality and seed are all set before the load, because the level decides on rain as
        // it starts.
        RestartGame();
        Status().gameType = GameType::FreeRide;
        Status().SetCurrentCity(GameCities::NewYork);
        Status().timeOfDay = hour;
        Game().SettingsManager().SetQualityLevel(QualityLevel::High);
        // Seeded immediately before the load, so the same seed gives the same weather on every
        // run.
        Random() = Rng(seed);
        Scenes::LoadNow(EnumName(GameCities::NewYork));
        RunFrames(2);
        return Level().isRaining;
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
    // Null when the scene has no rain, which the tests use as the sign of a dry night.
    static RainManager* Rain() { return GameObject::FindComponent<RainManager>(); }
    static AmbientSounds& Ambience() { return Level().Owner().Require<AmbientSounds>(); }

    /// Milliseconds for one picture from the player's camera, the best of three.
    static double DrawMilliseconds(Camera& camera) {
        // Taking the fastest of three leaves out one-time costs of the first picture and chance
        // delays.
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            (void)Snapshot(camera, kWidth, kHeight);
            best = std::min(
                best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    }
};

TEST_F(RainyNightTest, ItRainsOnlyAtNight) {
    bool rained = false, dry = false;
    // Stops as soon as both kinds of night have been seen. At even odds, eight nights would all be
    // alike in 2 of 256 cases, and since the seeds are fixed the outcome does not vary between
    // runs.
    for (std::uint64_t seed = 1; seed <= 8 && !(rained && dry); ++seed) {
        const bool raining = Open(TimeOfDay::Night, seed);
        (raining ? rained : dry) = true;
        EXPECT_EQ(Rain() != nullptr, raining);
        EXPECT_EQ(Ambience().IsRainPlaying(), raining);
        // Rain and the night's own sound exclude each other: exactly one of them plays on any
        // night.
        EXPECT_EQ(Ambience().IsNightPlaying(), !raining);
    }
    EXPECT_TRUE(rained && dry) << "a night is rainy about one time in two";
    // By day neither of the two sounds may play, whatever the seed.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        EXPECT_FALSE(Open(TimeOfDay::Midday, seed));
        EXPECT_EQ(Rain(), nullptr);
        EXPECT_FALSE(Ambience().IsRainPlaying() || Ambience().IsNightPlaying());
    }
}

TEST_F(RainyNightTest, TheWetRoadMirrorsTheNightAndTheRainEndsWithIt) {
    std::uint64_t seed = 1;
    // Opens levels until one is rainy. Seed 20 is the last one tried; if that is dry too, the loop
    // ends and the assertion below reports it.
    while (!Open(TimeOfDay::Night, seed) && seed < 20)
        ++seed;
    ASSERT_TRUE(Level().isRaining);
    // Gives the rain and the reflection time to develop before they are examined and drawn.
    RunFor(3);
    ASSERT_EQ(PlanarReflection::All().size(), 1u);
    EXPECT_GT(PlanarReflection::All().front()->farClip, 0) << "the road under the car is found";
    EXPECT_FALSE(PlanarReflectionCaster::All().empty());

    Camera& camera = Level().cameraManager->GetActiveCamera();
    const double wet = DrawMilliseconds(camera);
    KeepPicture(Snapshot(camera, kWidth, kHeight), "RainyNight_NewYork");
    const RenderStats stats = SnapshotStats();
    // A copy of the list, so the same casters can be switched on again later, whatever disabling
    // them does to the registry.
    const std::vector<PlanarReflectionCaster*> casters = PlanarReflectionCaster::All();
    for (PlanarReflectionCaster* caster : casters)
        caster->SetEnabled(false);
    const double rainOnly = DrawMilliseconds(camera);
    RainManager& rain = *Rain();
    // The drops belong to a separate object, so switching off the rain's object alone would leave
    // them in the dry picture.
    rain.Owner().SetActive(false);
    rain.rainParticleSystem->Owner().SetActive(false);
    const double dry = DrawMilliseconds(camera);
    KeepPicture(Snapshot(camera, kWidth, kHeight), "RainyNight_NewYork_Dry");
    // The times are printed and not compared with a limit, so a slow machine cannot fail the test.
    std::cout << fmt::format("Rainy night: {} draws, {} triangles; {:.1f} ms with the wet road, {:.1f} ms with rain "
                             "alone, {:.1f} ms dry\n",
                             stats.drawCalls, stats.triangles, wet, rainOnly, dry);
    // Everything is switched on again before the hour changes, so that the clean-up is tested on
    // complete rain.
    rain.Owner().SetActive(true);
    rain.rainParticleSystem->Owner().SetActive(true);
    for (PlanarReflectionCaster* caster : casters)
        caster->SetEnabled(true);

    // Taken while the rain exists, since afterwards there is no manager left to reach the drops
    // through. The Ref shows whether they were destroyed.
    const Ref<GameObject> drops = &Rain()->rainParticleSystem->Owner();
    Level().ChangeLightmap();
    RunFrames(2);
    EXPECT_EQ(Rain(), nullptr);
    EXPECT_FALSE(drops) << "the drops on the camera go with the rain";
    EXPECT_TRUE(PlanarReflection::All().empty());
    // Searches the scene's objects as well as the registry above, so casters left behind on the
    // roads are noticed.
    EXPECT_TRUE(GameObject::FindComponents<PlanarReflectionCaster>().empty());
    EXPECT_FALSE(Ambience().IsRainPlaying());
    RunFor(2);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RainyNightTest, LeavingARainyLevelLeavesNothingOfItBehind) {
    std::uint64_t seed = 1;
    while (!Open(TimeOfDay::Night, seed) && seed < 20)
        ++seed;
    ASSERT_TRUE(Level().isRaining);
    RunFor(1);
    // Both must be present first; otherwise the checks for their absence after the change of scene
    // would prove nothing.
    ASSERT_TRUE(Game().Owner().FindChild("RadioStation") && Game().Owner().FindDescendant("RainSound"));
    // The game's object outlives the city scene, so what the level hung on it does not vanish with
    // the load and has to be removed by its owners.
    Scenes::LoadNow("Garage");
    RunFrames(2);
    EXPECT_EQ(Game().Owner().FindChild("RadioStation"), nullptr) << "the radio's sources hang on the game, and go";
    EXPECT_EQ(Game().Owner().FindDescendant("RainSound"), nullptr);
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace fc
