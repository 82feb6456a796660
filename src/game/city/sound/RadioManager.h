#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"
#include "game/core/sound/SpecialSounds.h"

#include <memory>
#include <optional>
#include <vector>

namespace fc {

class AudioClip;

/// The car radio. Every station plays from the start of the level, each through its own list of songs, and only the
/// chosen one is heard, so that a switch lands in the middle of a song. A switch plays a burst of static first. Near
/// the end of a song the station's DJ speaks over it while the song is turned down. Times are whole seconds of the
/// wall clock within its minute, so the radio runs on while the game is paused.
class RadioManager final : public Component {
public:
    static constexpr std::string_view kPath = "RadioStation";
    /// Seconds between looks at the songs.
    static constexpr int checkTime = 2;
    /// The DJ speaks when a song has less than this left, in seconds.
    static constexpr float kDjLeadSeconds = 3;
    /// The song's level under the DJ, as a share of the global volume.
    static constexpr float kDuckedShare = 0.2f;
    /// The new station is heard after this many lengths of the static.
    static constexpr float kSwitchNoiseLengths = 1.5f;

    struct RadioStation {
        RadioName radioName = RadioName::Dance;
        std::vector<std::shared_ptr<AudioClip>> audioClips;
        std::vector<std::shared_ptr<AudioClip>> audioClipsVoice;
        std::unique_ptr<SpecialSounds> radioSpecialSound, radioVoiceSpecialSound;
        int currentSong = 0;
        int lastTimeToPlayRadioVoice = 0;
        /// Seconds that the DJ's clip lasts; 0 when he is silent.
        int delayTimeToPlayRadioVoice = 0;
    };

    /// The first radio to start; the pause menu reaches it through this.
    static RadioManager* Instance();

    // Set by the template.
    std::shared_ptr<AudioClip> switchRadioStation;
    std::vector<RadioStation> radioStations;

    void Initialize(float globalVolume, float radioVolume, RadioName defaultRadioStation,
                    GameObject* audioSourceParent);
    void UpdateRadioStation(RadioName radioName);
    void UpdateVolume(float value);

    RadioName CurrentStationName() const { return currentRadioStationName; }
    /// The station heard last; null before the first switch has finished.
    const RadioStation* CurrentStation() const { return currentRadioStation; }
    bool IsSwitching() const { return delayTimeToChangeRadioStation > 0; }
    float RadioVolume() const { return radioVolume; }
    /// The level that an audible station plays at.
    float AudibleFactor() const { return globalVolume * radioVolume; }

    void Update() override;
    void OnDestroy() override;

private:
    static int CurrentSecond();
    /// Seconds from `start` to `now`, both within a minute, the later one counted on into the next minute.
    static int SecondsSince(int start, int now) { return now < start ? now + 60 - start : now - start; }

    void SwitchStation();
    void MusicPass();
    void Speak(RadioStation& station);
    void SetStationFactor(RadioStation& station, float factor);

    std::optional<SpecialSounds> switchRadioStationSpecialSound;
    Ref<GameObject> holder;
    RadioStation* currentRadioStation = nullptr;
    RadioName currentRadioStationName = RadioName::Off;
    int lastTime = 0, lastTimeSwitchRadioStation = 0;
    float delayTimeToChangeRadioStation = 0;
    float globalVolume = 1, radioVolume = 1;
    bool initialize = false;
};

} // namespace fc
