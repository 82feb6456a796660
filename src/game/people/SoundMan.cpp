/*
 * Speaks one line at a time for a person and decides when the next may start. StartPlayingSound
 * draws a clip, hands it to the sound loader and clears canPlay; UpdateSounds adds up the time and
 * sets canPlay again, so chatter falls silent if it is not called. Initialize has to run first,
 * since it supplies the lists and selects the street source.
 */
#include "game/people/SoundMan.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {

void SoundMan::Initialize(const std::vector<SoundList>& voice) {
    soundsList = voice;
    currentAudioSource = audioSourceInStreet;
    canPlay = true;
    elapsedTime = 0;
}

void SoundMan::StartPlayingSound(SoundType soundType, bool canWaitForPlaying) {
    // An urgent line gets past a busy voice only when chatter holds it; one urgent line does not
    // cut another.
    if (!canPlay && (canWaitForPlaying || !lastCanWaitForPlaying))
        return;
    const auto list = std::ranges::find(soundsList, soundType, &SoundList::type);
    // A voice without lines of this kind stays quiet rather than draw from nothing; one with a single line says it
    // again, since the line just said is the only one there is.
    if (list == soundsList.end() || !currentAudioSource || (list->soundsName.empty() && list->lastSoundPlayed.empty()))
        return;
    // With clips a, b and c, playing b leaves a and c to draw from; if a comes next, b goes back
    // in.
    if (!list->soundsName.empty()) {
        const int i = Random().Range(0, static_cast<int>(list->soundsName.size()));
        const std::string previous = std::exchange(list->lastSoundPlayed, list->soundsName[i]);
        list->soundsName.erase(list->soundsName.begin() + i);
        if (!previous.empty())
            list->soundsName.push_back(previous);
    }

    if (GameManager* game = GameManager::Instance())
        game->SoundLoader().AddFxSound(list->lastSoundPlayed, *currentAudioSource, list->location, false);
    canPlay = false;
    lastCanWaitForPlaying = canWaitForPlaying;
    // The upper bound is exclusive, as in the index draw above, so the 1 lets the longest pause
    // come up too.
    pauseBetweenSounds = static_cast<float>(Random().Range(kMinPauseSeconds, kMaxPauseSeconds + 1));
    soundLength = currentAudioSource->clip ? currentAudioSource->clip->Length() : 0;
    timeToPlaySoundAgain = soundLength + (canWaitForPlaying ? pauseBetweenSounds : 0);
    elapsedTime = 0;
}

void SoundMan::UpdateSounds() {
    if (canPlay)
        return;
    elapsedTime += Time::DeltaTime();
    if (elapsedTime >= timeToPlaySoundAgain) {
        elapsedTime = 0;
        canPlay = true;
    }
}

void SoundMan::SetAudioSourceProperties(bool onStreet) {
    currentAudioSource = onStreet ? audioSourceInStreet : audioSourceInCab;
}

} // namespace fc
