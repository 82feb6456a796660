/*
 * Plays pure tones through the sound loader and checks loudness, fades and the lifetime of sounds.
 * Effects are judged from a recording of the engine's output at the tone's own frequency, music
 * mainly from the volume of its audio source. Fades need time to pass, so each check comes after
 * frames have been run.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/sound/SpecialSounds.h"
#include "support/GameTest.h"
#include "support/Sound.h"

namespace fc {
namespace {

// The two pitches lie apart so that a level measured at one does not pick up the other.
constexpr float kMusicHertz = 300;
constexpr float kClickHertz = 1000;

class SoundLoaderTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    void AddTestContent() override {
        Resources::Register<AudioClip>("Sounds/MainMenuMusic", [] { return MakeTone("Music", kMusicHertz, 1); });
        Resources::Register<AudioClip>("Sounds/ButtonClick", [] { return MakeTone("Click", kClickHertz, 0.5f); });
    }

    static SoundLoaderManager& Sound() { return Game().SoundLoader(); }

    // The second of running comes first so that an earlier sound does not colour the recording,
    // which makes two calls comparable.
    float HearAClick() {
        RunFor(1);
        Sound().AddFxSound(SoundNames::ButtonClick);
        return Recording::Of(*engine, 0.4f).Level(kClickHertz);
    }
};

TEST_F(SoundLoaderTest, AnEffectSoundsAtTheSquareOfTheVolume) {
    const float full = HearAClick();
    // Stops the test before a silent first click is used as a divisor below.
    ASSERT_GT(full, 0.1f);
    Game().SettingsManager().SetSoundVolume(0.5f);
    EXPECT_NEAR(HearAClick() / full, 0.25f, 0.03f);
}

TEST_F(SoundLoaderTest, MusicFadesAndAVolumeChangeWaitsForTheFade) {
    Sound().AddLoopSound(SoundNames::MainMenuMusic);
    const AudioSource& music = *Sound().MusicSource();
    // Half volume after 0.75 s fits an even rise over 1.5 s; the further second then passes its
    // end.
    RunFor(0.75f);
    EXPECT_NEAR(music.volume, 0.5f, 0.02f);
    RunFor(1);
    Sound().SetSoundVolumeInGame(0.5f);
    RunFrames();
    EXPECT_NEAR(music.volume, 1, 0.02f);

    Sound().AddLoopSound(SoundNames::ButtonClick);
    // This arrives while the old music is fading out. The old clip must keep to its fade, at half
    // volume after 0.25 s, and only the new clip ends at 0.8.
    Sound().SetSoundVolume(0.8f);
    RunFor(0.25f);
    EXPECT_EQ(music.clip->Name(), "Music");
    EXPECT_NEAR(music.volume, 0.5f, 0.05f);
    RunFor(2);
    EXPECT_EQ(music.clip->Name(), "Click");
    EXPECT_EQ(music.volume, 0.8f);

    // With game time stopped the fade must still finish, so it cannot count scaled time.
    Time::SetScale(0);
    Sound().FadeOutLoop();
    RunFor(0.5f);
    EXPECT_EQ(music.volume, 0);
}

TEST_F(SoundLoaderTest, AFadeWithNothingToFadeHoldsNothingUp) {
    Sound().FadeOutLoop();
    Sound().StopSoundsWithFade();
    EXPECT_GT(HearAClick(), 0.1f);
}

TEST_F(SoundLoaderTest, ASpecialSoundKeepsItsOwnersLevelAndEndsWithIt) {
    // The optional lets the test destroy the sound halfway, after the loader has been given it.
    std::optional<SpecialSounds> rain(std::in_place, MakeTone("Rain", kMusicHertz, 1), &Game().Owner());
    Sound().AddSpecialSound(*rain, true);
    rain->SetVolume(0.2f);
    Sound().SetSoundVolumeInGame(0.5f);
    RunFrames();
    // The owner's 0.2 times the game volume of 0.5.
    EXPECT_FLOAT_EQ(rain->GetVolume(), 0.1f);
    EXPECT_GT(Recording::Of(*engine, 0.2f).Level(kMusicHertz), 0.01f);

    rain.reset();
    // Raising the volume now must not bring back a sound whose object is gone.
    Sound().SetSoundVolumeInGame(1);
    RunFor(0.2f);
    EXPECT_LT(Recording::Of(*engine, 0.2f).Level(kMusicHertz), 0.001f);
}

} // namespace

} // namespace fc
