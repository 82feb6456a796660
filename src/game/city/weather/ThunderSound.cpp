/*
 * A routine started by Start plays a random clap, sets flashAge to zero and waits a random time,
 * over and over. Update ages that flash every frame and turns its age into the light's intensity,
 * so flashAge is all that links sound and light.
 */
#include "game/city/weather/ThunderSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {
namespace {

// With a setting of 20 seconds, waits run from about 16.7 to 30.
constexpr float kShortestWaitShare = 1 / 1.2f, kLongestWaitShare = 1.5f;
/// Lightning flickers twice and is gone within a quarter of a second.
constexpr float kFlashSeconds = 0.25f;

float FlashShape(float age) {
    if (age < 0 || age > kFlashSeconds)
        return 0;
    // Full, then dim, then bright again, under a linear fade: 0.8 at 0.05 s, 0.17 at 0.08 s, 0.48
    // at 0.1 s.
    const float flicker = age < 0.06f ? 1.0f : (age < 0.1f ? 0.25f : 0.8f);
    return flicker * (1 - age / kFlashSeconds);
}

} // namespace

void ThunderSound::Start() {
    audioSource = Owner().GetComponent<AudioSource>();
    if (flash)
        flash->intensity = 0;
    StartRoutine(Thunder());
}

Routine ThunderSound::Thunder() {
    while (true) {
        const float wait =
            Random().Range(waitingTimeToThunderPlay * kShortestWaitShare, waitingTimeToThunderPlay * kLongestWaitShare);
        GameManager* game = GameManager::Instance();
        const float fx = game ? game->SoundLoader().GetFxVolume() : 1;
        // Only the sound depends on this; without a source or clips the lightning still flashes
        // and the clap still counts.
        if (audioSource && !thunderClip.empty()) {
            audioSource->volume = volume * fx;
            audioSource->PlayOneShot(thunderClip[Random().Range(0, static_cast<int>(thunderClip.size()))]);
        }
        flashAge = 0;
        ++claps;
        for (float waited = 0; waited < wait; waited += Time::DeltaTime())
            co_await NextFrame{};
    }
}

void ThunderSound::Update() {
    flashAge += Time::DeltaTime();
    if (flash)
        flash->intensity = flashIntensity * FlashShape(flashAge);
}

} // namespace fc
