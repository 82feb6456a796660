/*
 * Keeps the songs of all stations that have any running side by side on sources under one holder
 * object, and chooses between them by volume alone. Initialize builds the sources silent and then
 * asks for the default station through UpdateRadioStation, which mutes the old station and starts
 * a countdown. Update ends that countdown by calling SwitchStation, which raises the chosen
 * station. Update also runs MusicPass at intervals to move songs on and to let Speak lay a voice
 * over them, and it does nothing until Initialize has finished.
 */
#include "game/city/sound/RadioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace fc {
namespace {

Ref<RadioManager>& FirstRadio() {
    return Global<Ref<RadioManager>>();
}

// The count must be above zero, as an empty list has no index to give; callers check the list
// first.
int AnyIndex(std::size_t count) {
    return Random().Range(0, static_cast<int>(count));
}

// A song without a source or a clip has 0 seconds left, so callers must also ask whether it is
// playing.
float SecondsLeft(const SpecialSounds& song) {
    const AudioSource* source = song.audioSource;
    return source && source->clip ? source->clip->Length() - source->Time() : 0;
}

} // namespace

RadioManager* RadioManager::Instance() {
    return FirstRadio();
}

int RadioManager::CurrentSecond() {
    // Whole second within the minute, 0 to 59: a clock at 125.7 seconds gives 5.
    return static_cast<int>(std::fmod(std::floor(WallClock::Now().seconds), 60.0));
}

void RadioManager::Initialize(float _globalVolume, float _radioVolume, RadioName defaultRadioStation,
                              GameObject* audioSourceParent) {
    // A later radio leaves the slot alone while the first one still holds it.
    if (!FirstRadio())
        FirstRadio() = this;
    globalVolume = _globalVolume;
    radioVolume = _radioVolume;
    holder = GameObject::Create("RadioStation", audioSourceParent);
    holder->SetLocalPosition({});

    switchRadioStationSpecialSound.emplace(switchRadioStation, holder, "SwitchRadioSound", 1, 1, 1, 1);
    switchRadioStationSpecialSound->SetVolume(0);
    for (RadioStation& station : radioStations) {
        // A station without songs gets no sources. The other methods test for that, which also
        // keeps MusicPass from taking a remainder by zero.
        if (station.audioClips.empty())
            continue;
        station.currentSong = AnyIndex(station.audioClips.size());
        station.radioSpecialSound = std::make_unique<SpecialSounds>(station.audioClips[station.currentSong], holder,
                                                                    EnumName(station.radioName));
        station.radioSpecialSound->SetVolume(0);
        station.radioSpecialSound->SetClip(station.audioClips[station.currentSong], false);
        if (!station.audioClipsVoice.empty()) {
            station.radioVoiceSpecialSound =
                std::make_unique<SpecialSounds>(station.audioClipsVoice[AnyIndex(station.audioClipsVoice.size())],
                                                holder, EnumName(station.radioName) + "Voice");
            station.radioVoiceSpecialSound->SetVolume(0);
        }
    }
    lastTime = CurrentSecond();
    // Comes after the sources exist, because it sets their volumes. The default station therefore
    // also waits out the static before it is heard.
    UpdateRadioStation(defaultRadioStation);
    initialize = true;
}

void RadioManager::SetStationFactor(RadioStation& station, float factor) {
    if (station.radioSpecialSound)
        station.radioSpecialSound->SetVolume(factor);
    if (station.radioVoiceSpecialSound)
        station.radioVoiceSpecialSound->SetVolume(factor);
}

void RadioManager::UpdateRadioStation(RadioName radioName) {
    // The name changes at once, while currentRadioStation keeps pointing at the old station until
    // SwitchStation runs.
    currentRadioStationName = radioName;
    if (radioName == RadioName::Off) {
        for (RadioStation& station : radioStations)
            SetStationFactor(station, 0);
        // Drops a pending switch, which would otherwise raise a station after the radio was turned
        // off.
        delayTimeToChangeRadioStation = 0;
        return;
    }
    if (currentRadioStation)
        SetStationFactor(*currentRadioStation, 0);
    if (switchRadioStationSpecialSound && switchRadioStation) {
        switchRadioStationSpecialSound->SetVolume(AudibleFactor());
        switchRadioStationSpecialSound->SetClip(switchRadioStation, false);
    }
    // With no static at all the switch still waits a moment, so that it is never instant and never lost.
    const float noiseSeconds = switchRadioStation ? switchRadioStation->Length() : 0;
    // Static of 2 seconds gives a delay of 3. The tiny minimum is above 0, so IsSwitching holds,
    // yet 0 whole seconds elapsed do not reach it and 1 does. SecondsSince gives 59 at most, so a
    // longer delay would not run out.
    delayTimeToChangeRadioStation = std::max(kSwitchNoiseLengths * noiseSeconds, 1e-3f);
    // A second switch during the static restarts the wait, and only the last name asked for is
    // looked up.
    lastTimeSwitchRadioStation = CurrentSecond();
}

void RadioManager::SwitchStation() {
    currentRadioStation = nullptr;
    for (RadioStation& station : radioStations) {
        if (station.radioName == currentRadioStationName) {
            // Points into the radioStations vector, so the list must not grow afterwards: that
            // could move the stations and leave the pointer dangling.
            currentRadioStation = &station;
            break;
        }
    }
    if (!currentRadioStation)
        return;
    // Raises song and voice together first, so that the ducking below can lower the song alone.
    SetStationFactor(*currentRadioStation, AudibleFactor());
    // A DJ who is still speaking keeps the song down.
    if (currentRadioStation->delayTimeToPlayRadioVoice > 0 && currentRadioStation->radioSpecialSound)
        currentRadioStation->radioSpecialSound->SetVolume(std::min(AudibleFactor(), globalVolume * kDuckedShare));
}

void RadioManager::UpdateVolume(float value) {
    radioVolume = value;
    // Off, or before a station is heard, the new level waits for the next switch.
    if (!currentRadioStation || currentRadioStationName == RadioName::Off || IsSwitching())
        return;
    RadioStation& station = *currentRadioStation;
    if (station.radioVoiceSpecialSound)
        station.radioVoiceSpecialSound->SetVolume(AudibleFactor());
    if (station.radioSpecialSound) {
        const bool ducked = station.delayTimeToPlayRadioVoice > 0;
        // The smaller level wins, so ducking does not make a quiet radio louder: with a global
        // volume of 1 and a radio volume of 0.1 the song stays at 0.1, not 0.2.
        station.radioSpecialSound->SetVolume(ducked ? std::min(AudibleFactor(), globalVolume * kDuckedShare)
                                                    : AudibleFactor());
    }
}

void RadioManager::Update() {
    if (!initialize)
        return;
    const int s = CurrentSecond();
    // Counts on past the minute: from 59 to second 1 compares 61 with 59, which is 2 and due, and
    // lastTime becomes 1.
    const int c = s < lastTime ? s + 60 : s;
    if (c - lastTime >= checkTime) {
        lastTime = c % 60;
        MusicPass();
    }
    for (RadioStation& station : radioStations) {
        if (station.delayTimeToPlayRadioVoice <= 0)
            continue;
        if (SecondsSince(station.lastTimeToPlayRadioVoice, s) < station.delayTimeToPlayRadioVoice)
            continue;
        station.delayTimeToPlayRadioVoice = 0;
        // Voices run on muted stations too; a song at volume 0 must stay silent when its voice
        // ends.
        if (station.radioSpecialSound && station.radioSpecialSound->GetVolume() > 0)
            station.radioSpecialSound->SetVolume(AudibleFactor());
    }
    if (delayTimeToChangeRadioStation > 0 &&
        static_cast<float>(SecondsSince(lastTimeSwitchRadioStation, s)) >= delayTimeToChangeRadioStation) {
        delayTimeToChangeRadioStation = 0;
        SwitchStation();
    }
}

// Needs both sources and at least one voice clip, which MusicPass checks before the call.
void RadioManager::Speak(RadioStation& station) {
    SpecialSounds& song = *station.radioSpecialSound;
    if (song.GetVolume() > kDuckedShare)
        song.SetVolume(globalVolume * kDuckedShare);
    const std::shared_ptr<AudioClip>& clip = station.audioClipsVoice[AnyIndex(station.audioClipsVoice.size())];
    station.radioVoiceSpecialSound->audioClip = clip;
    station.radioVoiceSpecialSound->SetClip(clip, false);
    // Rounded up to the whole seconds that Update counts in: a clip of 2.3 seconds holds the song
    // down for 3.
    station.delayTimeToPlayRadioVoice = static_cast<int>(std::ceil(clip->Length()));
    station.lastTimeToPlayRadioVoice = CurrentSecond();
}

void RadioManager::MusicPass() {
    for (RadioStation& station : radioStations) {
        if (!station.radioSpecialSound)
            continue;
        SpecialSounds& song = *station.radioSpecialSound;
        const bool hasDj = station.radioVoiceSpecialSound && !station.audioClipsVoice.empty();
        // Passes come closer together than the lead is long, so one normally falls within the
        // song's last seconds. A voice still playing is not started again.
        if (hasDj && song.IsPlaying() && SecondsLeft(song) < kDjLeadSeconds &&
            !station.radioVoiceSpecialSound->IsPlaying())
            Speak(station);
        if (!song.IsPlaying()) {
            // Wraps at the end of the list: after index 2 of three songs comes 0, and a single
            // song repeats.
            station.currentSong = (station.currentSong + 1) % static_cast<int>(station.audioClips.size());
            song.audioClip = station.audioClips[station.currentSong];
            song.SetClip(song.audioClip, false);
        }
    }
}

void RadioManager::OnDestroy() {
    // Only the radio in the slot empties it, so the end of another one leaves Instance intact.
    if (FirstRadio() == this)
        FirstRadio() = nullptr;
    // The sources hang on the game's lasting object: they end with the radio.
    for (RadioStation& station : radioStations) {
        station.radioSpecialSound.reset();
        station.radioVoiceSpecialSound.reset();
    }
    switchRadioStationSpecialSound.reset();
    if (holder)
        Destroy(holder.Get());
}

} // namespace fc
