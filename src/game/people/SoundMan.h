#pragma once

#include "engine/scene/Component.h"
#include "game/people/SoundList.h"

namespace fc {

class AudioSource;

/// A person's voice: his own copy of one voice's lists, and two sources to speak from, one on the street and one in
/// the car. Chatter waits until he is quiet and is followed by a long pause; an urgent line cuts chatter.
class SoundMan : public Component {
public:
    /// The person's own copy of the voice; he starts quiet and on the street.
    void Initialize(const std::vector<SoundList>& voice);
    /// `canWaitForPlaying` marks chatter.
    void StartPlayingSound(SoundType soundType, bool canWaitForPlaying);
    /// Once a step: the voice is free again after the line, and after chatter its pause.
    void UpdateSounds();
    void SetAudioSourceProperties(bool onStreet);

    /// Seconds of silence after a chatter line, drawn from this range each time.
    static constexpr int kMinPauseSeconds = 20, kMaxPauseSeconds = 29;

    Ref<AudioSource> audioSourceInStreet, audioSourceInCab;
    Ref<AudioSource> currentAudioSource;
    bool canPlay = true;
    bool lastCanWaitForPlaying = false;
    float soundLength = 0, pauseBetweenSounds = 3, elapsedTime = 0, timeToPlaySoundAgain = 0;
    std::vector<SoundList> soundsList;
};

} // namespace fc
