/*
 * Puts a looping, positioned sound at each spot of the city plan that has a clip, and returns the
 * sources for the caller to control. The use of the land picks the loop, and the spot's radius
 * sets how far it carries.
 */
#include "content/weather/CityAmbience.h"

#include "content/cities/plan/CityPlan.h"
#include "content/weather/WeatherSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/city/sound/AmbientSoundSource.h"

namespace fc::content {
namespace {

/// Heard at full strength within this share of a place's radius.
constexpr float kFullWithinShare = 0.3f;
/// Above the ground, where the ear is.
constexpr float kEmitterHeightMetres = 2;

// The names are the kinds that weather::PlaceLoop understands; a use without a loop of its own
// gets the downtown hum.
const char* LoopOf(LandUse use) {
    switch (use) {
        case LandUse::Beach: return "Beach";
        case LandUse::Park: return "Park";
        case LandUse::Plaza: return "Plaza";
        default: return "Downtown";
    }
}

} // namespace

std::vector<Ref<AmbientSoundSource>> PlaceAmbientSoundSources(const CityPlan& plan, GameObject& parent) {
    std::vector<Ref<AmbientSoundSource>> sources;
    GameObject& holder = parent.CreateChild("AmbientSounds");
    for (const SoundSpot& spot : plan.sounds) {
        // Checked before anything is created, so a spot without a clip leaves no silent emitter
        // behind.
        const auto clip = weather::PlaceLoop(LoopOf(spot.use));
        if (!clip)
            continue;
        GameObject& emitter = holder.CreateChild(LoopOf(spot.use));
        emitter.SetPosition(FromPlan(spot.position, kEmitterHeightMetres));
        AudioSource& source = emitter.AddComponent<AudioSource>();
        source.clip = clip;
        source.loop = true;
        source.spatial = true;
        // A spot with a radius of 100 is at full strength within 30.
        source.minDistance = spot.radius * kFullWithinShare;
        source.maxDistance = spot.radius;
        source.playOnEnable = true;
        source.priority = AudioSource::kLowestPriority;
        sources.emplace_back(emitter.AddComponent<AmbientSoundSource>());
    }
    return sources;
}

} // namespace fc::content
