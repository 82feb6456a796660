/*
 * Checks the radio: the static between stations, the volume of songs and DJ, and what is cleaned
 * up at its end. All stations play all the time; choosing one only changes which is audible, so
 * the tests read volumes rather than whether a source plays. Switches are timed by the wall clock,
 * which is simulated from a chosen second, while songs and speech follow the short clips made
 * here. Expected volumes are products of the global and the radio volume.
 */
#include "game/city/sound/RadioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/WallClock.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "support/GameTest.h"

namespace fc {
namespace {

constexpr float kGlobal = 0.8f, kRadio = 0.5f;
constexpr float kNoiseSeconds = 1, kDjSeconds = 2;

// One second takes 44100 samples, so the DJ's clip of 2 s holds 88200. They are all 0.1, as only
// the length matters.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    const std::vector<float> samples(static_cast<std::size_t>(seconds * 44100), 0.1f);
    return AudioClip::FromSamples(name, samples, 44100);
}

/// A radio of three stations with short songs, on a wall clock that starts at a chosen second of its minute.
class RadioTest : public GameTest {
protected:
    RadioTest() { StartGame(); }

    RadioManager& MakeRadio(RadioName station, float songSeconds = 40, int startSecond = 10) {
        // The base is exactly 1000 minutes, so startSecond is the second of the minute: 60010
        // stands at second 10. The clock has to be set before Initialize begins the first switch.
        WallClock::Simulate(DateTime{60.0 * 1000 + startSecond});
        GameObject& root = GameObject::Create("Radio");
        RadioManager& radio = root.AddComponent<RadioManager>();
        radio.switchRadioStation = Clip("Static", kNoiseSeconds);
        for (const RadioName name : {RadioName::Dance, RadioName::Rock, RadioName::HipHop}) {
            RadioManager::RadioStation& entry = radio.radioStations.emplace_back();
            entry.radioName = name;
            entry.audioClips = {Clip(EnumName(name) + "1", songSeconds), Clip(EnumName(name) + "2", songSeconds)};
            entry.audioClipsVoice = {Clip(EnumName(name) + "Dj", kDjSeconds)};
        }
        // Comes last, when the static, the stations and their clips are in place. The game's
        // object is handed over to carry the sources, so they do not live under the radio itself.
        radio.Initialize(kGlobal, kRadio, station, &Game().Owner());
        return radio;
    }

    /// The source's volume as a factor, the effects volume taken out.
    static float Song(const RadioManager& radio, RadioName name) {
        // The source's volume includes the player's effects volume; dividing it out lets the tests
        // expect plain products such as 0.8 * 0.5 = 0.4.
        return Station(radio, name).radioSpecialSound->GetVolume() / Game().SoundLoader().GetFxVolume();
    }
    static float Dj(const RadioManager& radio, RadioName name) {
        return Station(radio, name).radioVoiceSpecialSound->GetVolume() / Game().SoundLoader().GetFxVolume();
    }
    static const RadioManager::RadioStation& Station(const RadioManager& radio, RadioName name) {
        for (const RadioManager::RadioStation& station : radio.radioStations)
            if (station.radioName == name)
                return station;
        // Throwing ends the test with a clear message when a station is missing, as there is no
        // entry a reference could be returned to.
        throw std::logic_error("no such station");
    }
    static bool AllPlaying(const RadioManager& radio) {
        return std::ranges::all_of(radio.radioStations, [](const RadioManager::RadioStation& station) {
            return station.radioSpecialSound->IsPlaying();
        });
    }
};

TEST_F(RadioTest, ASwitchWaitsForTheStaticAndOnlyTheChosenStationIsHeard) {
    RadioManager& radio = MakeRadio(RadioName::Dance);
    EXPECT_EQ(RadioManager::Instance(), &radio);
    RunFor(1);
    EXPECT_EQ(Song(radio, RadioName::Dance), 0) << "still the static";
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(Song(radio, RadioName::Dance), kGlobal * kRadio);
    EXPECT_FLOAT_EQ(Dj(radio, RadioName::Dance), kGlobal * kRadio);
    EXPECT_EQ(Song(radio, RadioName::Rock), 0);

    radio.UpdateRadioStation(RadioName::Rock);
    EXPECT_EQ(Song(radio, RadioName::Dance), 0) << "the old station goes at once";
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(Song(radio, RadioName::Rock), kGlobal * kRadio);

    // Off during a switch cancels it.
    radio.UpdateRadioStation(RadioName::HipHop);
    radio.UpdateRadioStation(RadioName::Off);
    // Longer than the 2.1 s in which a switch finishes elsewhere in these tests, so a cancelled
    // switch that was still pending would become audible.
    RunFor(3);
    EXPECT_FALSE(radio.IsSwitching());
    for (const RadioName name : {RadioName::Dance, RadioName::Rock, RadioName::HipHop})
        EXPECT_EQ(Song(radio, name), 0) << EnumName(name);
    EXPECT_TRUE(AllPlaying(radio)) << "every station plays on, heard or not";
}

TEST_F(RadioTest, ASwitchLateInAMinuteEndsInTheNext) {
    // Starting at second 58, 1.5 s lead to second 59 and the switch is still on; one more second
    // crosses into the next minute, where the seconds begin again at 0. A plain comparison of
    // seconds would never see the end.
    RadioManager& radio = MakeRadio(RadioName::Rock, 40, 58);
    RunFor(1.5f);
    EXPECT_TRUE(radio.IsSwitching()) << "second 59 is only one second on";
    RunFor(1);
    EXPECT_FALSE(radio.IsSwitching());
    EXPECT_FLOAT_EQ(Song(radio, RadioName::Rock), kGlobal * kRadio);
}

TEST_F(RadioTest, TheDjSpeaksOverTheEndOfASongWhichStaysDownUntilHeHasFinished) {
    RadioManager& radio = MakeRadio(RadioName::Dance, 8);
    RunFor(2.1f);
    ASSERT_FLOAT_EQ(Song(radio, RadioName::Dance), kGlobal * kRadio);
    // The delay turns positive when the DJ starts. With songs of 8 s that happens well within the
    // ten seconds allowed.
    ASSERT_TRUE(RunUntil([&] { return Station(radio, RadioName::Dance).delayTimeToPlayRadioVoice > 0; }, 10));
    // While he speaks, the song's level is a fixed share of the global volume and does not depend
    // on the radio volume.
    EXPECT_FLOAT_EQ(Song(radio, RadioName::Dance), kGlobal * RadioManager::kDuckedShare);
    EXPECT_TRUE(Station(radio, RadioName::Dance).radioVoiceSpecialSound->IsPlaying());
    EXPECT_EQ(Song(radio, RadioName::Rock), 0) << "a station that is not heard stays silent under its DJ";

    // A louder radio while he speaks: he is louder, the music stays down.
    radio.UpdateVolume(0.9f);
    EXPECT_FLOAT_EQ(Song(radio, RadioName::Dance), kGlobal * RadioManager::kDuckedShare);
    EXPECT_FLOAT_EQ(Dj(radio, RadioName::Dance), kGlobal * 0.9f);

    // A delay of 0 means that he has finished. Only then does the song take up the volume chosen
    // meanwhile, 0.8 * 0.9 = 0.72.
    ASSERT_TRUE(RunUntil([&] { return Station(radio, RadioName::Dance).delayTimeToPlayRadioVoice == 0; }, 5));
    EXPECT_FLOAT_EQ(Song(radio, RadioName::Dance), kGlobal * 0.9f);
    EXPECT_EQ(Song(radio, RadioName::Rock), 0);
    RunFor(6);
    EXPECT_TRUE(AllPlaying(radio)) << "the next song follows";
}

TEST_F(RadioTest, AVolumeChosenWhileOffWaitsForTheNextStation) {
    RadioManager& radio = MakeRadio(RadioName::Off);
    RunFor(2.1f);
    // The value is stored but makes nothing audible while the radio is off; the next station then
    // comes in at 0.8 * 0.25 = 0.2.
    radio.UpdateVolume(0.25f);
    EXPECT_EQ(radio.RadioVolume(), 0.25f);
    for (const RadioName name : {RadioName::Dance, RadioName::Rock, RadioName::HipHop})
        EXPECT_EQ(Song(radio, name), 0) << EnumName(name);
    radio.UpdateRadioStation(RadioName::HipHop);
    RunFor(2.1f);
    EXPECT_FLOAT_EQ(Song(radio, RadioName::HipHop), kGlobal * 0.25f);
}

TEST_F(RadioTest, ARadioThatEndsTakesItsSourcesAndItsPlaceAsTheRadio) {
    RadioManager& radio = MakeRadio(RadioName::Dance);
    // The holder sits under the game's object, so destroying the radio's object does not take it
    // along by itself; the radio has to remove it. The Ref turns false once that has happened.
    const Ref<GameObject> holder = Game().Owner().FindChild("RadioStation");
    ASSERT_TRUE(holder);
    Destroy(&radio.Owner());
    RunFrames();
    EXPECT_EQ(RadioManager::Instance(), nullptr);
    EXPECT_FALSE(holder);
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace fc
