/*
 * Plays pure tones in place of engine recordings and measures how loud each pitch is in the
 * output, which shows which recordings are heard at a given throttle. Make builds the clips, sets
 * the simulated engine and starts a Runner that updates the sound each frame. The tests then
 * change the throttle on the same engine object, let the fade finish and record again.
 */
#include "game/vehicle/sound/EngineSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/sound/SimulatedEngineAudible.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace fc {
namespace {

/// Two recordings at 1000 and 2000 rpm, each with its overrun twin when asked.
class EngineSoundTest : public EngineTest {
protected:
    struct Runner final : Component {
        Ref<EngineSound> sound;
        void Update() override { sound->UpdateEngineSounds(false); }
    };

    EngineSound& Make(bool withOverrun) {
        GameObject& set = GameObject::Create("Set");
        EngineSound& sound = set.AddComponent<EngineSound>();
        // The pitch rises with the rpm: "Load" gets 200 Hz at 1000 rpm and 400 Hz at 2000,
        // "Overrun" 310 and 620. No two clips share a pitch, so a level measured at one belongs to
        // one clip.
        const auto holder = [&](const char* name, float hertz) {
            GameObject& folder = set.CreateChild(name);
            for (const int rpm : {1000, 2000}) {
                const std::string clip = std::string(name) + "_" + std::to_string(rpm);
                folder.CreateChild(clip).AddComponent<AudioSource>().clip = MakeTone(clip, hertz * rpm / 1000, 1);
            }
            return Ref<GameObject>(folder);
        };
        sound.exteriorAudioHolder = holder("Load", kLoadHertz);
        if (withOverrun)
            sound.offLoadAudioHolder = holder("Overrun", kOverrunHertz);
        // The engine stays at 1000 rpm, where the lower recording belongs, so the tests need to
        // listen only at the two base pitches.
        engine.StartEngineValue = true;
        engine.MinRPMValue = 1000;
        engine.MaxPowerRPMValue = engine.MaxRPMValue = 2000;
        engine.RMPValue = 1000;
        engine.ThrottleValue = 1;
        set.AddComponent<Runner>().sound = sound.Initialize(engine, 1);
        return sound;
    }

    static constexpr float kLoadHertz = 200, kOverrunHertz = 310;
    // Hides the fixture's own `engine`, which is why the tests write EngineTest::engine when they
    // record the output.
    SimulatedEngineAudible engine;
};

TEST_F(EngineSoundTest, TheThrottleCrossFadesLoadAndOverrun) {
    Make(true);
    RunFor(2);
    const Recording pulling = Recording::Of(*EngineTest::engine, 0.5f);
    EXPECT_GT(pulling.Level(kLoadHertz), 0.2f);
    EXPECT_LT(pulling.Level(kOverrunHertz), 0.01f);

    engine.ThrottleValue = 0;
    // Gives the fade time to finish before the recording.
    RunFor(1);
    const Recording coasting = Recording::Of(*EngineTest::engine, 0.5f);
    EXPECT_LT(coasting.Level(kLoadHertz), 0.01f);
    // The overrun must come out as loud as the load did, so lifting the throttle changes the
    // character and not the volume.
    EXPECT_NEAR(coasting.Level(kOverrunHertz), pulling.Level(kLoadHertz), 0.02f) << "the band's level is kept";
}

TEST_F(EngineSoundTest, WithoutOverrunRecordingsTheThrottleChangesNothing) {
    Make(false);
    RunFor(2);
    const float pulling = Recording::Of(*EngineTest::engine, 0.5f).Level(kLoadHertz);
    // With no overrun holder set there is nothing to fade to, so the load recording must keep its
    // level.
    engine.ThrottleValue = 0;
    RunFor(1);
    EXPECT_NEAR(Recording::Of(*EngineTest::engine, 0.5f).Level(kLoadHertz), pulling, 0.005f);
}

} // namespace
} // namespace fc
