#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fc {

class AudioSource;
class IEngineAudiable;

/// How the rpm between two neighbouring recordings is shared out, as fractions of the gap: the higher one starts to
/// fade in at `MinRPMScale`, and the lower one to fade out at `MaxRPMScale`. Read when a set is initialised.
struct EngineBandScales {
    float MinRPMScale = 0.2f;
    float MaxRPMScale = 0.9f;
};

/// The engine note: looped recordings, each made at one rpm, cross-faded and bent to follow an engine.
class EngineSound final : public Component {
public:
    /// Each child has an `AudioSource` with one recording, in order of rising rpm. Unless the set is electric there
    /// are at least two, and each clip's name has its rpm after the first '_', as in "V8_2500".
    Ref<GameObject> exteriorAudioHolder;
    /// Optional: the same recordings made off load, child for child. Where given, the throttle cross-fades each
    /// recording with its overrun twin, so the engine sounds strained under power and slack when the foot lifts.
    Ref<GameObject> offLoadAudioHolder;
    /// Spreads the recordings from idle to the rpm of peak power, in place of using their own rpm.
    bool rpmPerSegment = false;
    /// No bands: the throttle alone sets the volume.
    bool electric = false;
    /// Seconds that the note lags behind the engine.
    float lerpTime = 0.4f;
    /// Seconds in which a recording dies away below its band.
    float toZeroTime = 0.2f;
    /// Higher makes the fade above a band steeper.
    float rangeDivider = 2;
    float basePitch = 1;
    /// Seconds that the cross-fade between load and overrun lags behind the throttle.
    float loadLerpTime = 0.15f;

    /// `source` must outlive the calls to `UpdateEngineSounds`.
    EngineSound& Initialize(const IEngineAudiable& source, float volume);
    /// Once a frame.
    void UpdateEngineSounds(bool isPause);
    void SetVolumeIfSportMode(bool sportMode) { inSportMode = sportMode; }
    void CameraWasSwitch(bool isInterior) { heardFromInside = isInterior; }

private:
    /// A recording rises from `minRpm` to `normalRpm`, is at full volume up to `maxRpm`, and falls above.
    struct Band {
        float minRpm = 0;
        float normalRpm = 0;
        float maxRpm = 0;
        /// How far the pitch bends over each of the first two stretches.
        float pitching = 0;
    };

    void BuildBands();
    void MixBand(std::size_t index, float fullVolume);
    /// Shares the band's volume between the recording and its overrun twin.
    void ApplyLoad(std::size_t index);
    void MuteSounds();
    void UnmuteSounds();

    const IEngineAudiable* engineAudiable = nullptr;
    std::vector<Ref<AudioSource>> audioSourcesExterior;
    std::vector<Ref<AudioSource>> audioSourcesOffLoad;
    /// Each band's volume before it is shared out by the load.
    std::vector<float> bandVolumes;
    std::vector<Band> bands;
    float masterVolume = 1;
    float currentRpm = 0;
    float currentLoad = 1;
    bool inSportMode = false;
    bool heardFromInside = false;
    bool muted = false;
};

} // namespace fc
