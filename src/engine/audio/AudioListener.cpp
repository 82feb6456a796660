/*
 * Keeps the audio system's listeners in the order of enabling, the newest last.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace fc {

void AudioListener::OnEnable() {
    Global<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Global<AudioSystem>().listeners, this);
}

} // namespace fc
