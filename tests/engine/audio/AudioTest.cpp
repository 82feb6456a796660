/*
 * Plays sources on a simulated clock and checks both their playback position and the mix they
 * produce. MakeSource gives each sound an object of its own without starting it, and Listen runs
 * the engine for a while and returns what was heard. Levels are read at single frequencies, so
 * each test gives its sounds different tones to tell them apart. Most levels are compared as
 * ratios, which keeps the tests independent of the mixer's overall gain.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

#include <filesystem>
#include <fstream>

namespace fc {
namespace {

class AudioTest : public EngineTest {
protected:
    static AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        AudioSource& source = GameObject::Create("Source").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        return source;
    }

    Recording Listen(float seconds) { return Recording::Of(*engine, seconds); }
};

TEST_F(AudioTest, PlaybackFollowsTheFramesWithoutADeviceOrSamples) {
    int loads = 0;
    // 2000 frames at 1000 a second make a 2 second clip. The loader counts its calls, which shows
    // that following the position needs no samples.
    AudioSource& source = MakeSource(std::make_shared<AudioClip>("Song", SoundFormat{1000, 1, 2000}, [&] {
        ++loads;
        return std::vector<std::int16_t>(2000);
    }));
    // With the time scale at 0, the position still has to advance, so playback runs on unscaled
    // time.
    Time::SetScale(0);
    source.Play();
    RunFor(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);

    source.Pause();
    RunFor(5);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.pitch = 2;
    RunFor(0.5f);
    // Playing again resumes at 0.5, and half a second at double pitch adds 1.
    EXPECT_NEAR(source.Time(), 1.5f, 1e-3f);

    RunFor(0.3f);
    // Another 0.3 s at double pitch would reach 2.1, past the end, so the source stops and goes
    // back to 0.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    EXPECT_EQ(loads, 0);
}

TEST_F(AudioTest, ALoopRunsUntilItsObjectIsDeactivated) {
    AudioSource& source = MakeSource(MakeTone("Hum", 100, 1), true);
    source.Play();
    RunFor(2.25f);
    // After 2.25 s a one-second loop is a quarter of the way through its third round.
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3f);

    source.Owner().SetActive(false);
    // Play on an inactive object has no effect; below, playOnEnable starts the source when the
    // object is activated.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.playOnEnable = true;
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixHasThePitchAndVolumeOfItsSources) {
    AudioSource& source = MakeSource(MakeTone("Hum", 400, 1), true);
    source.Play();
    const float fullLevel = Listen(0.5f).Level(400);
    EXPECT_GT(fullLevel, 0.1f);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    source.PlayOneShot(MakeTone("Ping", 1000, 1), 0.5f);
    const Recording changed = Listen(0.5f);
    EXPECT_NEAR(changed.Level(600) / fullLevel, 0.5f, 0.03f);
    // The one-shot takes on the source's pitch and volume as well as its own: 1000 * 1.5 = 1500
    // Hz, at 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(changed.Level(1500) / fullLevel, 0.25f, 0.03f);
    EXPECT_LT(changed.Level(400), 0.01f);

    Destroy(&source.Owner());
    EXPECT_LT(Listen(0.5f).Level(600), 0.001f);
}

TEST_F(AudioTest, APlacedSoundHasASideAndFadesWithDistance) {
    GameObject& ears = GameObject::Create("Ears");
    ears.AddComponent<AudioListener>();
    // The listener now faces along +x, which puts -z on the right.
    ears.SetEulerAngles({0, 90, 0});
    AudioSource& source = MakeSource(MakeTone("Hum", 400, 1), true);
    source.spatial = true;
    source.minDistance = 5;
    source.Play();
    const auto heardFrom = [&](Vec3 place) {
        source.Owner().SetPosition(place);
        return Listen(0.25f);
    };

    const Recording onTheRight = heardFrom({0, 0, -5});
    EXPECT_GT(onTheRight.Level(400, Ear::Right), 4 * onTheRight.Level(400, Ear::Left));
    // The level falls as minDistance over distance: full at 5, and 5 / 20 = 0.25 at 20.
    EXPECT_NEAR(heardFrom({20, 0, 0}).Level(400) / heardFrom({5, 0, 0}).Level(400), 0.25f, 0.02f);
    EXPECT_EQ(heardFrom({source.maxDistance, 0, 0}).Level(400), 0);
}

TEST_F(AudioTest, PriorityDecidesWhoIsHeardWhenVoicesRunShort) {
    const auto crowd = MakeTone("Crowd", 200, 1);
    // Fills every voice with a quiet loop. The latecomer is far louder than these, so its silence
    // at first must come from its priority and not from its volume.
    for (int i = 0; i < Mixer::kMaxVoices; ++i) {
        AudioSource& source = MakeSource(crowd, true);
        source.volume = 0.01f;
        source.Play();
    }
    AudioSource& latecomer = MakeSource(MakeTone("Horn", 800, 1), true);
    latecomer.priority = AudioSource::kLowestPriority;
    latecomer.Play();
    EXPECT_LT(Listen(0.25f).Level(800), 0.001f);
    // A smaller number ranks higher, and the change takes effect on a source that is already
    // playing.
    latecomer.priority = 0;
    EXPECT_GT(Listen(0.25f).Level(800), 0.1f);
}

TEST_F(AudioTest, ARecordingPlaysBackFromItsWavFile) {
    const std::string path = dataFolder.Path() + "/mix.wav";
    AudioSource& source = MakeSource(MakeTone("Hum", 500, 1));
    source.Play();
    ASSERT_TRUE(Global<AudioSystem>().StartRecording());
    RunFor(1);
    ASSERT_TRUE(Global<AudioSystem>().SaveRecording(path));

    source.clip = AudioClip::FromWavFile("Mix", path);
    EXPECT_NEAR(source.clip->Length(), 1, 1e-3f);
    source.Play();
    EXPECT_GT(Listen(0.5f).Level(500), 0.1f);

    // The file now ends before the length its header was written for. Loading keeps what is there,
    // about half a second.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_NEAR(AudioClip::FromWavFile("Cut", path)->Length(), 0.5f, 1e-2f);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is read.
    std::ofstream(path) << "RIFF, but not really";
    EXPECT_EQ(AudioClip::FromWavFile("Junk", path), nullptr);
}

} // namespace
} // namespace fc
