/*
 * Loads or builds the game's sounds and measures their samples for level, clipping and a smooth
 * loop, then runs engine-sound sets and checks the pitch that comes out. Measure reduces a clip to
 * peak, rms and step sizes, and the two Expect helpers judge those figures for most of the tests.
 * Loops go through both helpers, one-shot sounds through the level check alone. The bench fixture
 * instead records the mix while a set plays at a chosen rpm, and compares spectra between two
 * speeds. Content is registered by the fixture's constructor, before a test body asks for a
 * resource.
 */
#include "content/Content.h"
#include "content/sounds/EngineSets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/catalogue/CarDefaults.h"
#include "game/city/sound/RadioManager.h"
#include "game/core/sound/SoundNames.h"
#include "game/vehicle/sound/CarSounds.h"
#include "game/vehicle/sound/EngineSound.h"
#include "game/vehicle/sound/EngineSoundName.h"
#include "game/vehicle/sound/SimulatedEngineAudible.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

#include <chrono>
#include <cstdlib>
#include <set>

namespace fc {
namespace {

/// Clipping starts at full scale; nothing may come within 1 dB of it.
constexpr float kHighestPeak = 0.891f;
/// A loop's seam is judged against the steps within this many frames of it: a few milliseconds, over which a sound's
/// character holds.
constexpr std::size_t kFramesBesideSeam = 256;
/// Quieter than -40 dB at its loudest, a sound would not be heard over anything.
constexpr float kLowestPeak = 0.01f;

// Levels and steps are fractions of full scale, where 1 stands for 32768 in the 16-bit samples. A
// step can reach almost 2, from one extreme to the other.
struct Measured {
    float peak = 0;
    float rms = 0;
    /// From the last frame back to the first, and the largest step near it on either side.
    float seamStep = 0;
    float stepsBeside = 0;
};

// One pass over all samples gives peak and rms. A second pass compares the jump across the seam
// with the frame-to-frame jumps just inside both ends of the clip.
Measured Measure(const AudioClip& clip) {
    const std::vector<std::int16_t> pcm = clip.LoadSamples();
    const auto channels = static_cast<std::size_t>(clip.Format().channels);
    Measured measured;
    double sum = 0;
    for (const std::int16_t sample : pcm) {
        measured.peak = std::max(measured.peak, std::abs(sample / 32768.0f));
        // Summed in double, because a long clip adds a great many small squares that a float total
        // would begin to lose.
        sum += sample / 32768.0 * sample / 32768.0;
    }
    // An empty clip has rms 0 instead of a division by zero.
    measured.rms = pcm.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(pcm.size())));
    // Below four frames there is no room for a step on each side, and the unsigned "/ 2 - 1" below
    // would wrap round for a single frame. Such a clip keeps both step figures at 0.
    if (pcm.size() < 4 * channels)
        return measured;
    // The samples are widened to int before the subtraction, so a jump from -32768 to 32767 does
    // not overflow.
    const auto step = [&](std::size_t from, std::size_t to) { return std::abs(pcm[to] - pcm[from]) / 32768.0f; };
    const std::size_t last = pcm.size() - channels;
    // Half the clip less one frame keeps the stretches at the two ends from overlapping. Four
    // frames give 1 step on each side; 1000 frames give 499, capped to 256.
    const std::size_t beside = std::min(kFramesBesideSeam, pcm.size() / channels / 2 - 1);
    // Samples of the channels are interleaved, so each channel is compared with itself by moving a
    // whole frame at a time. In stereo the left channel is at 0, 2, 4 and its seam runs from index
    // size - 2 to 0.
    for (std::size_t channel = 0; channel < channels; ++channel) {
        const std::size_t first = channel, final = last + channel;
        measured.seamStep = std::max(measured.seamStep, step(final, first));
        for (std::size_t frame = 0; frame < beside; ++frame) {
            // One index walks forward from the first frame while the other walks back from the
            // last.
            const std::size_t after = first + frame * channels, before = final - frame * channels;
            measured.stepsBeside =
                std::max({measured.stepsBeside, step(after, after + channels), step(before - channels, before)});
        }
    }
    // The step figures are the largest over all channels, so a click in one ear is enough to show.
    return measured;
}

/// Keeps the clip as a WAV file in the folder named by FARECREST_SOUNDS, for listening and measuring.
void Keep(const AudioClip& clip, const std::string& name) {
    // With the variable unset, a run writes no files.
    const char* folder = std::getenv("FARECREST_SOUNDS");
    if (!folder)
        return;
    std::vector<float> samples;
    for (const std::int16_t sample : clip.LoadSamples())
        samples.push_back(sample / 32768.0f);
    // The name becomes part of the path as it is, so a slash in it would point into a subfolder.
    EXPECT_TRUE(
        WriteWav(std::string(folder) + "/" + name + ".wav", samples, clip.Format().sampleRate, clip.Format().channels));
}

// The ASSERTs come first because Measure needs a clip to read. The peak must then lie strictly
// between the two limits.
void ExpectHeardAndUnclipped(const std::shared_ptr<AudioClip>& clip, const std::string& name) {
    ASSERT_TRUE(clip) << name;
    ASSERT_GT(clip->Format().frameCount, 0) << name;
    const Measured measured = Measure(*clip);
    EXPECT_GT(measured.peak, kLowestPeak) << name;
    EXPECT_LT(measured.peak, kHighestPeak) << name;
    // A failed EXPECT does not end the function, so a clip that is too loud or too quiet is still
    // written out to be listened to.
    Keep(*clip, name);
}

/// A loop must come round from its end to its start as smoothly as it moves on either side of the seam.
void ExpectSeamless(const AudioClip& clip) {
    // Two 16-bit steps of slack let a nearly silent loop pass, where the steps beside the seam may
    // be 0. If the largest neighbouring step is 100 units, the seam may jump 1.5 * 100 + 2 = 152.
    constexpr float kTwoSteps = 2 / 32768.0f;
    const Measured measured = Measure(clip);
    EXPECT_LE(measured.seamStep, 1.5f * measured.stepsBeside + kTwoSteps) << clip.Name();
}

class SoundsTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so this runs ahead of every test body.
    SoundsTest() { content::RegisterContent(); }
};

// The enumerator's name doubles as the resource's name, so a value added to SoundNames without a
// clip under "Sounds/" fails here.
TEST_F(SoundsTest, EverySharedSoundIsHeardAndNeverClips) {
    for (const SoundNames sound : EnumValues<SoundNames>()) {
        const std::string name = EnumName(sound);
        ExpectHeardAndUnclipped(Resources::Load<AudioClip>("Sounds/" + name), name);
    }
}

TEST_F(SoundsTest, TheMenuMusicComesRoundWithoutASeam) {
    const auto music = Resources::Load<AudioClip>("Sounds/MainMenuMusic");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Format().channels, 2);
    EXPECT_GT(music->Length(), 40);
    ExpectSeamless(*music);
}

TEST_F(SoundsTest, TheCityAndTheRainComeRoundWithoutASeamAtTheirLevels) {
    const auto music = Measure(*Resources::Load<AudioClip>("Sounds/MainMenuMusic"));
    for (const std::string name :
         {"AmbientNightSound", "AmbientDaySound", "RainSound", "Ambient/Beach", "Ambient/Park", "Ambient/Plaza"}) {
        const auto clip = Resources::Load<AudioClip>("Sounds/" + name);
        // The folder is cut from the name: "Ambient/Beach" is kept as "Beach". Where there is no
        // slash, find gives npos, and npos + 1 wraps to 0, so "RainSound" stays whole.
        ExpectHeardAndUnclipped(clip, name.substr(name.find('/') + 1));
        ExpectSeamless(*clip);
        // Under the music, even before the level turns them down.
        EXPECT_LT(Measure(*clip).rms, music.rms * 2) << name;
        // With the bound above, the rms may lie between a quarter of the music's and twice it. For
        // music at 0.1 that is 0.025 to 0.2.
        EXPECT_GT(Measure(*clip).rms, music.rms / 4) << name;
    }
    // Thunder is checked for level but not for a seam.
    for (const char* name : {"Thunder_1", "Thunder_2", "Thunder_3"})
        ExpectHeardAndUnclipped(Resources::Load<AudioClip>(std::string("Sounds/") + name), name);
}

TEST_F(SoundsTest, EveryStationPlaysSongsAndADjAtTheMusicsLevel) {
    // Each clip's rms is divided by this one, so the tolerance further down is a share of the
    // music's level. With music at 0.1, a clip may lie from 0.074 to 0.126.
    const float music = Measure(*Resources::Load<AudioClip>("Sounds/MainMenuMusic")).rms;
    GameObject* template_ = Instantiate("RadioStation");
    ASSERT_TRUE(template_);
    const RadioManager& radio = template_->Require<RadioManager>();
    ExpectHeardAndUnclipped(radio.switchRadioStation, "RadioStatic");
    ASSERT_EQ(radio.radioStations.size(), 3u);
    for (const RadioManager::RadioStation& station : radio.radioStations) {
        EXPECT_GE(station.audioClips.size(), 3u);
        EXPECT_GE(station.audioClipsVoice.size(), 1u);
        // Songs and spoken clips have to meet the same level, so that going from one to the other
        // does not jump in loudness.
        for (const auto& clips : {station.audioClips, station.audioClipsVoice}) {
            for (const auto& clip : clips) {
                ExpectHeardAndUnclipped(clip, clip->Name());
                // Within 2 dB of the menu music.
                EXPECT_NEAR(Measure(*clip).rms / music, 1, 0.26f) << clip->Name();
            }
        }
    }
}

/// Every recording of a set, on load first.
std::vector<std::shared_ptr<AudioClip>> Recordings(GameObject& set) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    // A set is two levels deep: its children are holders, and the holders' children each carry an
    // AudioSource with one recording. The result keeps the order of the children.
    for (GameObject* holder : set.Children())
        for (GameObject* recording : holder->Children())
            clips.push_back(recording->Require<AudioSource>().clip);
    return clips;
}

TEST_F(SoundsTest, EveryNamedEngineSetTakesItsBandsFromItsRecordings) {
    // Stands in for a car's engine, with just the figures for idle, peak power and top rpm filled
    // in.
    SimulatedEngineAudible idle;
    idle.MinRPMValue = 900;
    idle.MaxPowerRPMValue = idle.MaxRPMValue = 6500;
    for (const EngineSoundName name : EnumValues<EngineSoundName>()) {
        GameObject* set = Instantiate("CarSoundsPrefabs/" + EnumName(name));
        ASSERT_TRUE(set) << EnumName(name);
        // Faults here if a recording's name carries no rpm.
        set->Require<EngineSound>().Initialize(idle, 1);
        const std::vector<GameObject*> holders = set->Children();
        // An ASSERT, since both holders are indexed right after it. They must contain equally many
        // recordings, and at least ten each.
        ASSERT_EQ(holders.size(), 2u);
        EXPECT_GE(holders[0]->Children().size(), 10u) << EnumName(name);
        EXPECT_EQ(holders[0]->Children().size(), holders[1]->Children().size()) << EnumName(name);
    }
}

// Runs once for each CarName, so a failure names the model and the models can be run separately.
class EveryModelSounds : public SoundsTest, public testing::WithParamInterface<CarName> {};

TEST_P(EveryModelSounds, AreHeardNeverClipAndLoopWithoutASeam) {
    const CarName car = GetParam();
    // The time covers building the set as well as measuring it, and writing the files when they
    // are kept. It is recorded as a property and has no limit to meet.
    const auto started = std::chrono::steady_clock::now();
    GameObject& set = Instantiate(content::sounds::EngineSoundSet(content::sounds::ModelEngineNote(car)));
    for (const auto& clip : Recordings(set)) {
        ExpectHeardAndUnclipped(clip, clip->Name());
        ExpectSeamless(*clip);
    }
    RecordProperty(
        "engine_ms",
        std::to_string(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count()));
}

TEST_F(SoundsTest, EveryModelHasAllItsCarClips) {
    // Clips are remembered by address. One that several models share is measured the first time it
    // turns up and skipped after that, which saves reading its samples again for each model.
    std::set<const AudioClip*> measured;
    for (const CarCharacteristics& model : CarDefaults::CharacteristicsEnumerable()) {
        const auto sounds = Resources::Load<CarSounds>("CarSounds/" + EnumName(model.carName));
        ASSERT_TRUE(sounds);
        // The flag says whether a clip is played as a loop and so must pass the seam check too.
        const std::vector<std::pair<std::shared_ptr<AudioClip>, bool>> clips{{sounds->engineThrottle, true},
                                                                             {sounds->engineNoThrottle, true},
                                                                             {sounds->transmission, true},
                                                                             {sounds->brakeNoise, true},
                                                                             {sounds->skid, true},
                                                                             {sounds->scrapeNoise, true},
                                                                             {sounds->wind, true},
                                                                             {sounds->rollingNoiseGrass, true},
                                                                             {sounds->rollingNoiseSand, true},
                                                                             {sounds->rollingNoiseOffroad, true},
                                                                             {sounds->horn, true},
                                                                             {sounds->crashHiSpeed, false},
                                                                             {sounds->crashLowSpeed, false},
                                                                             {sounds->ABSTrigger, false},
                                                                             {sounds->shiftTrigger, false},
                                                                             {sounds->blinkerOn, false},
                                                                             {sounds->blinkerOff, false},
                                                                             {sounds->wiperUp, false},
                                                                             {sounds->wiperDown, false},
                                                                             {sounds->suspension, false}};
        for (const auto& [clip, loops] : clips) {
            ASSERT_TRUE(clip) << EnumName(model.carName);
            // The second member of insert's result is false when the address was already in the
            // set.
            if (!measured.insert(clip.get()).second)
                continue;
            ExpectHeardAndUnclipped(clip, clip->Name());
            if (loops)
                ExpectSeamless(*clip);
        }
        // An electric car has no starter to turn.
        EXPECT_EQ(sounds->startEngine == nullptr, model.isElectric) << EnumName(model.carName);
        // The null check is needed because electric models pass the expectation above with no
        // starter clip. Where there is one, it is held to the seam check like the loops.
        if (sounds->startEngine && measured.insert(sounds->startEngine.get()).second) {
            ExpectHeardAndUnclipped(sounds->startEngine, sounds->startEngine->Name());
            ExpectSeamless(*sounds->startEngine);
        }
    }
    ExpectHeardAndUnclipped(Resources::Load<AudioClip>("CarSounds/Antilag"), "Antilag");
}

/// Runs an engine-sound set as the car does, once a frame, on an engine whose figures the test sets.
class EngineOnTheBench : public SoundsTest {
protected:
    struct Runner final : Component {
        Ref<EngineSound> sound;
        void Update() override { sound->UpdateEngineSounds(false); }
    };

    // Readies the bench for one engine note. The figures are filled in before Initialize is given
    // the bench; At changes the rpm on that same object afterwards, and the sound has to follow
    // it.
    void Start(const content::sounds::EngineNote& note) {
        // The previous note's set is destroyed at once, or it would go on sounding in the next
        // note's recordings. On the first call there is none.
        if (set)
            DestroyImmediate(set.Get());
        bench.StartEngineValue = true;
        bench.MinRPMValue = note.idleRpm;
        bench.MaxPowerRPMValue = bench.MaxRPMValue = note.topRpm;
        bench.ThrottleValue = 1;
        set = Instantiate(content::sounds::EngineSoundSet(note));
        set->AddComponent<Runner>().sound = set->Require<EngineSound>().Initialize(bench, 1);
    }

    /// A second of the sound at that rpm, once the note has caught up with it.
    Recording At(float rpm) {
        // The rpm is simply set on the bench, with no engine physics behind it, so it holds still
        // through the settling time and the recording.
        bench.RMPValue = rpm;
        RunFor(2);
        return Recording::Of(*engine, 1);
    }

    SimulatedEngineAudible bench;
    Ref<GameObject> set;
};

TEST_F(EngineOnTheBench, ThePitchFollowsTheRpm) {
    // The speeds are 2.5 times apart, so the 5% windows around their firing partials cannot
    // overlap.
    constexpr float kLow = 2000, kHigh = 5000;
    for (const CarName car : {CarName::CrownVicTaxi, CarName::Ferrari812, CarName::MiniCooper, CarName::TeslaModel3}) {
        const content::sounds::EngineNote note = content::sounds::ModelEngineNote(car);
        // The firing rate of a combustion engine; the whine of the motor's poles for an electric one.
        const float hertzPerRpm = note.voice.electric ? 8.0f / 60 : static_cast<float>(note.voice.cylinders) / 120;
        // Eight cylinders give 8 / 120 Hz per rpm: 133 Hz at 2000 rpm and 333 Hz at 5000. An
        // electric motor's 8 / 60 gives 267 and 667 Hz.
        Start(note);
        // The declarators are initialised from left to right, so the low recording is finished
        // before the bench goes to the high rpm.
        const Recording low = At(kLow), high = At(kHigh);
        const float lowHertz = low.Strongest(20, 3000).hertz, highHertz = high.Strongest(20, 3000).hertz;
        RecordProperty(EnumName(car),
                       std::to_string(lowHertz) + " Hz at 2000 rpm, " + std::to_string(highHertz) + " Hz at 5000 rpm");
        // The rpm rises 2.5 times but the strongest tone need rise just 15%, because a different
        // partial may be the strongest at each speed. The partial checks below are the strict
        // ones.
        EXPECT_GT(highHertz, 1.15f * lowHertz) << EnumName(car) << ": " << lowHertz << " and " << highHertz << " Hz";

        // Each rpm's own firing partial is there at that rpm and not at the other.
        const auto partial = [&](const Recording& heard, float rpm) {
            // For eight cylinders at 2000 rpm this searches from about 127 to 140 Hz.
            return heard.Strongest(rpm * hertzPerRpm * 0.95f, rpm * hertzPerRpm * 1.05f).level;
        };
        EXPECT_GT(partial(low, kLow), 2 * partial(high, kLow)) << EnumName(car);
        EXPECT_GT(partial(high, kHigh), 2 * partial(low, kHigh)) << EnumName(car);
    }
}

// The prefix is left empty, so the test names start with the suite. GoogleTest needs the generated
// names to be unique and free of spaces or punctuation, which enumerator names are.
INSTANTIATE_TEST_SUITE_P(, EveryModelSounds, testing::ValuesIn(EnumValues<CarName>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc
