/*
 * Plays an engine note by running all recordings of a set at once and steering their volume and
 * pitch. `Initialize` collects the sources, derives an rpm band for each from its clip name and
 * starts them silently. Each update then smooths rpm and throttle, lets `MixBand` find a band's
 * volume and pitch, and lets `ApplyLoad` write the volume to the sources. The vectors of sources,
 * bands and volumes share one index. Electric sets have no bands and skip all of this mixing.
 */
#include "game/vehicle/sound/EngineSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/sound/IEngineAudiable.h"

namespace fc {
namespace {

constexpr float kSportVolume = 0.8f;
constexpr float kNormalVolume = 0.7f;
constexpr float kExteriorVolume = 1;
constexpr float kInteriorVolume = 0.5f;
constexpr float kSemitone = 1.05946f;
/// A recording that is dying away is cut off below this volume.
constexpr float kFadedVolume = 0.05f;
// Only the last four digits of the number count, so 12500 in a name is read as 2500.
constexpr int kRecordedRpmModulus = 10000;

float RecordedRpm(const AudioSource& source) {
    const std::string name = source.clip ? source.clip->Name() : "";
    // The parts are views into `name`, which therefore has to be a local that outlives them.
    const std::vector<std::string_view> parts = Split(name, '_');
    const std::optional<int> rpm = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!rpm)
        ThrowFault("The engine recording \"" + name + "\" has no rpm in its name");
    return static_cast<float>(*rpm % kRecordedRpmModulus);
}

} // namespace

EngineSound& EngineSound::Initialize(const IEngineAudiable& source, float volume) {
    engineAudiable = &source;
    masterVolume = volume;
    for (GameObject* child : exteriorAudioHolder->Children())
        audioSourcesExterior.emplace_back(child->Require<AudioSource>());
    if (offLoadAudioHolder) {
        for (GameObject* child : offLoadAudioHolder->Children())
            audioSourcesOffLoad.emplace_back(child->Require<AudioSource>());
        // `ApplyLoad` uses one index for both lists, so unequal lengths would pair wrong
        // recordings or run past the end.
        if (audioSourcesOffLoad.size() != audioSourcesExterior.size())
            ThrowFault(Owner().Name() + " needs one overrun recording for each recording on load");
    }
    if (electric)
        return *this;

    BuildBands();
    bandVolumes.assign(audioSourcesExterior.size(), 0);
    for (std::vector<Ref<AudioSource>>* list : {&audioSourcesExterior, &audioSourcesOffLoad}) {
        for (AudioSource* recording : *list) {
            // Every recording loops from the start at zero volume, so a band can fade in later by
            // volume alone.
            recording->volume = 0;
            recording->loop = true;
            recording->Play();
        }
    }
    return *this;
}

void EngineSound::BuildBands() {
    const std::size_t count = audioSourcesExterior.size();
    // The band limits are taken from gaps between neighbours, and a single recording has none.
    if (count < 2)
        ThrowFault(Owner().Name() + " needs at least two engine recordings");

    const float firstRpm = RecordedRpm(*audioSourcesExterior.front());
    const float lastRpm = RecordedRpm(*audioSourcesExterior.back());
    bands.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float rpm = RecordedRpm(*audioSourcesExterior[i]);
        // Keeps each recording's relative place. With recordings from 1000 to 5000, an idle of 800
        // and peak power at 6000, the one made at 3000 lies halfway and lands on 3400.
        const float spreadRpm =
            Lerp(engineAudiable->IdleRPM(), engineAudiable->MaxPowerRPM(), InverseLerp(firstRpm, lastRpm, rpm));
        bands[i].normalRpm = rpmPerSegment ? spreadRpm : rpm;
        // Two semitones for the lowest recording, and nearly one for the highest.
        bands[i].pitching = std::pow(kSemitone, 2 - static_cast<float>(i) / static_cast<float>(count)) - 1;
    }

    const EngineBandScales& scales = Global<EngineBandScales>();
    // Each gap sets the start of the upper band and the end of the lower one. For 1000 and 2000
    // with the default scales, the upper fades in from 1200 and the lower stays full until 1900,
    // so they overlap.
    for (std::size_t i = 1; i < count; ++i) {
        bands[i].minRpm = Lerp(bands[i - 1].normalRpm, bands[i].normalRpm, scales.MinRPMScale);
        bands[i - 1].maxRpm = Lerp(bands[i - 1].normalRpm, bands[i].normalRpm, scales.MaxRPMScale);
    }
    // The outer ends mirror their neighbours.
    bands[0].minRpm = bands[0].normalRpm - (bands[1].normalRpm - bands[1].minRpm);
    // Continuing with 1000 and 2000 as the only bands, the first starts at 1000 - 800 = 200 and
    // the last stays full until 2000 + 900 = 2900.
    bands.back().maxRpm = bands.back().normalRpm + (bands[count - 2].maxRpm - bands[count - 2].normalRpm);
}

void EngineSound::UpdateEngineSounds(bool isPause) {
    if (isPause || !engineAudiable->StartEngine()) {
        MuteSounds();
        return;
    }
    if (muted)
        UnmuteSounds();

    // For example, sport mode heard from inside at a master volume of 1 gives 0.8 * 0.5 = 0.4.
    const float fullVolume = (inSportMode ? kSportVolume : kNormalVolume) *
                             (heardFromInside ? kInteriorVolume : kExteriorVolume) * masterVolume;
    if (electric) {
        for (AudioSource* recording : audioSourcesExterior)
            recording->volume = fullVolume * Lerp(0.5f, 1, engineAudiable->Throttle());
        return;
    }
    // Closes a share of the remaining gap in each frame: a frame of 0.02 s with a lag of 0.4 s
    // covers 5% of it.
    currentRpm = Lerp(currentRpm, engineAudiable->RPM(), Time::DeltaTime() / lerpTime);
    currentLoad = Lerp(currentLoad, engineAudiable->Throttle(), Time::DeltaTime() / loadLerpTime);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        MixBand(i, fullVolume);
        ApplyLoad(i);
    }
}

void EngineSound::MixBand(std::size_t index, float fullVolume) {
    const Band& band = bands[index];
    AudioSource& recording = *audioSourcesExterior[index];
    float& volume = bandVolumes[index];

    if (currentRpm < band.minRpm) {
        // Below 1, cubing hastens the fade: with a tenth of the time gone, 0.7 drops to 0.63 and
        // then to 0.25. The pitch stays where it was.
        const float faded = std::pow(Lerp(volume, 0, Time::DeltaTime() / toZeroTime), 3.0f);
        volume = faded < kFadedVolume ? 0 : faded;
        recording.priority = AudioSource::kDefaultPriority;
        return;
    }
    if (currentRpm < band.normalRpm) {
        const float risen = InverseLerp(band.minRpm, band.normalRpm, currentRpm);
        volume = risen * fullVolume;
        // The pitch climbs from `basePitch - pitching` at the foot of the band to `basePitch` at
        // its normal rpm, and the next branch carries on from there without a jump.
        recording.pitch = basePitch + (risen - 1) * band.pitching;
    } else if (currentRpm <= band.maxRpm) {
        volume = fullVolume;
        recording.pitch = basePitch + InverseLerp(band.normalRpm, band.maxRpm, currentRpm) * band.pitching;
    } else if (index + 1 < bands.size()) {
        // With limits of 1900 and 2900 and a divider of 2, the fade spans 500 rpm: full at 1900,
        // half at 2150, silent at 2400.
        const float fadeRpm = (bands[index + 1].maxRpm - band.maxRpm) / rangeDivider;
        // The limits are given in reverse so that the result falls as the rpm rises.
        volume = fullVolume * InverseLerp(band.maxRpm + fadeRpm, band.maxRpm, currentRpm);
    } else {
        // Above its limit the last band has no successor to hand over to, so it keeps its volume,
        // pitch and priority.
        return;
    }
    // The loudest recordings are the last to lose their voice.
    recording.priority = AudioSource::kDefaultPriority - CeilToInt(Clamp01(volume) * AudioSource::kDefaultPriority);
}

void EngineSound::ApplyLoad(std::size_t index) {
    AudioSource& recording = *audioSourcesExterior[index];
    if (audioSourcesOffLoad.empty()) {
        recording.volume = bandVolumes[index];
        return;
    }
    AudioSource& overrun = *audioSourcesOffLoad[index];
    // The two shares add up to the band's volume: 0.8 at a load of 0.25 gives 0.2 here and 0.6 on
    // overrun.
    recording.volume = bandVolumes[index] * currentLoad;
    overrun.volume = bandVolumes[index] * (1 - currentLoad);
    // Copied after `MixBand` has set it, so that the twins stay in tune while they cross-fade.
    overrun.pitch = recording.pitch;
    overrun.priority = recording.priority;
}

void EngineSound::MuteSounds() {
    muted = true;
    for (std::vector<Ref<AudioSource>>* list : {&audioSourcesExterior, &audioSourcesOffLoad}) {
        for (AudioSource* recording : *list) {
            recording->volume = 0;
            recording->priority = AudioSource::kLowestPriority;
            recording->Stop();
        }
    }
    // Otherwise a recording below its band would resume its fade from the volume it had before the
    // mute.
    std::ranges::fill(bandVolumes, 0.0f);
}

void EngineSound::UnmuteSounds() {
    muted = false;
    for (std::vector<Ref<AudioSource>>* list : {&audioSourcesExterior, &audioSourcesOffLoad}) {
        for (AudioSource* recording : *list) {
            recording->priority = AudioSource::kDefaultPriority;
            // Volumes are still zero here; the update that called this sets them later in the same
            // pass.
            recording->Play();
        }
    }
}

} // namespace fc
