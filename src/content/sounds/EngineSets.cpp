#include "content/sounds/EngineSets.h"

#include "content/cars/CarDimensions.h"
#include "content/cars/tuning/CarTuning.h"
#include "content/sounds/Dsp.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/Levels.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/vehicle/sound/EngineSound.h"
#include "game/vehicle/sound/EngineSoundName.h"

#include <cmath>
#include <optional>

namespace fc::content::sounds {
namespace {

/// `EngineSound` bends each recording up to the next one by a share of a semitone that falls from two for the lowest
/// to one for the highest. Recordings spaced so that the bend carries each just up to the rpm where the next takes
/// over keep the note true to the engine, which makes about twenty recordings for a span of three octaves.
constexpr float kSemitone = 1.05946f;
constexpr float kFullBandShare = 0.9f;
constexpr float kLoopSeconds = 0.75f;
/// Off load the engine still fires weakly: this is the share of full throttle that the overrun recordings hold.
constexpr float kOverrunLoad = 0.12f;

/// The kinds of engine note, in the order of `EngineSoundName`, with the rpm that a set of that name spans.
struct NamedNote {
    EngineVoice voice;
    float idleRpm, limitRpm;
};

constexpr NamedNote Combustion(int cylinders, float unevenness, float exhaustHz, float muffleHz, float rasp,
                               float whistle, float idleRpm, float limitRpm) {
    return {{cylinders, unevenness, exhaustHz, muffleHz, rasp, whistle, false, 1}, idleRpm, limitRpm};
}

// cylinders, unevenness, exhaust Hz, silencer Hz, rasp, whistle, idle and limiter rpm
constexpr std::array kNamedNotes{
    Combustion(6, 0.1f, 95, 1800, 0.15f, 0.15f, 850, 6800),   // AudiA8
    Combustion(12, 0.03f, 70, 900, 0.05f, 0, 800, 6000),      // RollsRoycePhantom2015
    Combustion(8, 0.35f, 65, 1100, 0.1f, 0.1f, 800, 5800),    // BentleyMulsanne
    Combustion(4, 0.15f, 110, 2200, 0.2f, 0.2f, 900, 6600),   // BMWG20
    Combustion(10, 0.12f, 130, 5000, 0.5f, 0, 1000, 8400),    // LamborghiniHuracan
    Combustion(8, 0.25f, 80, 1500, 0.15f, 0.15f, 850, 6800),  // BMWX72019
    Combustion(8, 0.45f, 85, 2500, 0.3f, 0.1f, 850, 6800),    // CadillacCT6V
    Combustion(8, 0.7f, 70, 2200, 0.35f, 0, 850, 5800),       // DodgeChallenger
    Combustion(8, 0.6f, 65, 1400, 0.2f, 0, 850, 5800),        // DodgeRamRebel
    Combustion(12, 0.05f, 140, 5500, 0.55f, 0, 1000, 8400),   // FerrariGTC4Lusso
    Combustion(6, 0.2f, 120, 4000, 0.45f, 0.1f, 950, 7600),   // Maserati
    Combustion(8, 0.55f, 80, 3000, 0.4f, 0.15f, 850, 6800),   // MercedesE63AMG
    Combustion(4, 0.1f, 140, 2800, 0.25f, 0.1f, 950, 7000),   // MiniCooper
    Combustion(4, 0.1f, 115, 1600, 0.1f, 0.1f, 900, 6600),    // VolvoS60
    Combustion(4, 0.12f, 125, 3000, 0.3f, 0.2f, 950, 7000),   // VWGolf7GTi
    Combustion(8, 0.5f, 60, 1200, 0.12f, 0, 800, 5800),       // EngineV8Version1
    Combustion(8, 0.3f, 80, 2000, 0.2f, 0.1f, 850, 6800),     // EngineV8Version2
    Combustion(8, 0.05f, 150, 6000, 0.6f, 0, 1000, 8000),     // EngineV8Version3
    Combustion(4, 0.08f, 105, 1500, 0.1f, 0, 900, 6600),      // EngineL4Version1
    Combustion(4, 0.1f, 115, 1900, 0.15f, 0.1f, 900, 6600),   // EngineL4Version2
    Combustion(4, 0.15f, 130, 3200, 0.35f, 0.1f, 950, 7000),  // EngineL4Version3
    Combustion(4, 0.18f, 150, 4200, 0.5f, 0.25f, 950, 7000),  // EngineL4Version4
    Combustion(6, 0.06f, 100, 2000, 0.15f, 0.05f, 850, 6800), // EngineL6Version1
    Combustion(6, 0.12f, 135, 4500, 0.45f, 0.15f, 950, 7600), // EngineL6Version2
    Combustion(12, 0.1f, 95, 3500, 0.35f, 0.1f, 900, 7000),   // EngineV12Version1
    Combustion(12, 0.04f, 170, 7000, 0.7f, 0, 1000, 8400),    // Ferrari812
    NamedNote{{.electric = true}, 1000, 9000},                // EngineElectric
};

std::string WithoutUnderscores(std::string name) {
    std::erase(name, '_');
    return name;
}

/// The rpm of each recording, from idle to the top.
std::vector<float> RecordingRpms(const EngineNote& note) {
    std::vector<float> rpms;
    // The bends depend on the number of recordings, so the count is found by trying until it agrees with itself.
    std::size_t count = 20;
    for (int attempt = 0; attempt < 8; ++attempt) {
        rpms = {note.idleRpm};
        while (rpms.back() < note.topRpm) {
            const float share = static_cast<float>(rpms.size() - 1) / static_cast<float>(count);
            const float bend = std::pow(kSemitone, 2 - share) - 1;
            rpms.push_back(rpms.back() * (1 + bend / kFullBandShare));
        }
        if (rpms.size() == count)
            break;
        count = rpms.size();
    }
    // Drawn in evenly so that the last is at the top exactly.
    const float span = std::log(note.topRpm / note.idleRpm), reached = std::log(rpms.back() / note.idleRpm);
    for (float& rpm : rpms)
        rpm = note.idleRpm * std::exp(std::log(rpm / note.idleRpm) * span / reached);
    return rpms;
}

/// The loops of one set. They are made one at a time as each is first heard, all at one gain, which the loudest of
/// them (the top rpm at full throttle) sets.
class SetRecordings {
public:
    struct Loop {
        LoopTiming timing;
        float load = 1;
    };

    explicit SetRecordings(EngineNote note) : note(std::move(note)) {
        for (const float load : {1.0f, kOverrunLoad})
            for (const float rpm : RecordingRpms(this->note))
                loops.push_back({TimeLoop(rpm, kLoopSeconds), load});
    }

    std::size_t Count() const { return loops.size(); }
    const Loop& At(std::size_t index) const { return loops[index]; }

    std::vector<float> Samples(std::size_t index) {
        if (!gain) {
            // The first loop is the top rpm on load.
            gain = GainFor(Make(loops.size() / 2 - 1), kEngineRmsDb, kEnginePeakDb);
        }
        std::vector<float> samples = Make(index);
        // An overrun pop may stand out above the loudest loop's peak: such a loop alone is brought down.
        Scale(samples, std::min(*gain, Decibels(kEnginePeakDb) / std::max(Peak(samples), 1e-9f)));
        return samples;
    }

private:
    std::vector<float> Make(std::size_t index) const {
        const Loop& loop = loops[index];
        return EngineLoop(note.voice, loop.timing.rpm, loop.load, note.topRpm, loop.timing.frames);
    }

    EngineNote note;
    std::vector<Loop> loops;
    std::optional<float> gain;
};

struct SetClips {
    std::vector<std::shared_ptr<AudioClip>> onLoad, offLoad;
};

std::shared_ptr<SetClips> MakeClips(const EngineNote& note) {
    auto recordings = std::make_shared<SetRecordings>(note);
    auto clips = std::make_shared<SetClips>();
    for (std::size_t i = 0; i < recordings->Count(); ++i) {
        const SetRecordings::Loop& loop = recordings->At(i);
        const bool onLoad = loop.load == 1;
        std::string name = note.name + (onLoad ? "" : "Overrun") + "_" + std::to_string(RoundToInt(loop.timing.rpm));
        auto clip =
            GeneratedClip(std::move(name), loop.timing.frames, [recordings, i] { return recordings->Samples(i); });
        (onLoad ? clips->onLoad : clips->offLoad).push_back(std::move(clip));
    }
    return clips;
}

std::shared_ptr<SetClips> ClipsOf(const EngineNote& note) {
    return Resources::Cached<SetClips>("EngineNotes/" + note.name, [&] { return MakeClips(note); });
}

void BuildSet(GameObject& root, const EngineNote& note) {
    const auto clips = ClipsOf(note);
    EngineSound& sound = root.AddComponent<EngineSound>();
    const auto holder = [&](const char* name, const std::vector<std::shared_ptr<AudioClip>>& recordings) {
        GameObject& folder = root.CreateChild(name);
        for (const auto& clip : recordings)
            folder.CreateChild(clip->Name()).AddComponent<AudioSource>().clip = clip;
        return Ref<GameObject>(folder);
    };
    sound.exteriorAudioHolder = holder("Exterior", clips->onLoad);
    sound.offLoadAudioHolder = holder("Overrun", clips->offLoad);
}

/// A little of each model's own: the seed, and a few per cent either way on the pipe and the pulses.
float Wobble(std::uint64_t seed, float range) {
    Rng rng(seed);
    return 1 + rng.Range(-range, range);
}

} // namespace

Template EngineSoundSet(EngineNote note) {
    std::string name = note.name + "Engine";
    return {std::move(name), [note = std::move(note)](GameObject& root) { BuildSet(root, note); }};
}

std::pair<std::shared_ptr<AudioClip>, std::shared_ptr<AudioClip>> EngineNoteMidRange(const EngineNote& note) {
    const auto clips = ClipsOf(note);
    const std::size_t middle = clips->onLoad.size() / 2;
    return {clips->onLoad[middle], clips->offLoad[middle]};
}

EngineNote ModelEngineNote(CarName car) {
    const cars::CarTuning tuning = cars::DeriveTuning(car);
    const NamedNote& kind = kNamedNotes.at(static_cast<std::size_t>(tuning.sound));
    const CarCharacteristics& figures = CarDefaults::GetCarCaracteristics(car);
    const auto seed = static_cast<std::uint64_t>(car) + 1;

    EngineVoice voice = kind.voice;
    voice.seed = seed;
    // A longer car has the longer pipes, and so the lower note.
    constexpr float kUsualLengthMetres = 4.7f;
    const float length = GetCarDimensions(car).length;
    voice.exhaustHz *= std::pow(kUsualLengthMetres / std::max(length, 3.0f), 0.4f) * Wobble(seed, 0.1f);
    voice.muffleHz *= Wobble(seed * 3, 0.2f);
    // The more power, the harder the edge.
    constexpr float kUsualPowerCv = 300;
    voice.rasp = Clamp01(voice.rasp * std::pow(static_cast<float>(figures.hpToShow) / kUsualPowerCv, 0.4f));
    voice.unevenness = Clamp01(voice.unevenness * Wobble(seed * 5, 0.3f));
    return {WithoutUnderscores(EnumName(car)), voice, tuning.engine.minRPM, tuning.engine.maxRPM};
}

void RegisterEngineSoundSets() {
    for (const EngineSoundName set : EnumValues<EngineSoundName>()) {
        const NamedNote& kind = kNamedNotes.at(static_cast<std::size_t>(set));
        EngineNote note{WithoutUnderscores(EnumName(set)), kind.voice, kind.idleRpm, kind.limitRpm};
        note.voice.seed = static_cast<std::uint64_t>(set) + 100;
        RegisterTemplate("CarSoundsPrefabs/" + EnumName(set), EngineSoundSet(std::move(note)).build);
    }
}

} // namespace fc::content::sounds
