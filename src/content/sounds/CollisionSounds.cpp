#include "content/sounds/Dsp.h"
#include "content/sounds/EffectRecipe.h"
#include "content/sounds/Levels.h"
#include "content/sounds/Timbres.h"

namespace fc::content::sounds {
namespace {

using Tone = Track::Tone;
using Hiss = Track::Hiss;

/// A low blow felt more than heard: a sine that drops in pitch, and a muffled burst.
void Thud(Track& t, float at, float hertz, float amplitude, float decay) {
    t.Add(at, Tone{.hertz = hertz, .amplitude = amplitude, .attack = 0.001f, .decay = decay, .glide = 0.6f});
    t.Add(at, Hiss{.hertz = hertz * 8, .q = 0, .amplitude = amplitude * 0.6f, .attack = 0.001f, .decay = decay * 0.7f});
}

/// Pieces that fly and land over a while, fewer and quieter as time goes on.
void Shards(Track& t, std::span<const float> timbre, float from, float to, int count, Vec2 hertz, float amplitude,
            std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const float share = rng.Value();
        const float at = Lerp(from, to, share * share);
        t.Strike(at, rng.Range(hertz.x, hertz.y), timbre, amplitude * rng.Range(0.4f, 1.0f) * (1 - 0.6f * share),
                 rng.Range(0.03f, 0.1f));
    }
}

/// A china bowl bursting: each of the four differs in its pitch and pieces.
template <int kVariant>
void SmashChina(Track& t) {
    const float pitch = 1 + 0.09f * static_cast<float>(kVariant);
    Thud(t, 0, 95 * pitch, 0.7f, 0.06f);
    t.Add(0, Hiss{.hertz = 2500 * pitch, .q = 0.7f, .amplitude = 0.8f, .attack = 0.0005f, .decay = 0.03f});
    Shards(t, kPorcelain, 0.005f, 0.6f, 34, {1800 * pitch, 5500 * pitch}, 0.2f, 100 + kVariant);
}

/// The frame rings, and so does the bell on the handlebar.
void HitBicycle(Track& t) {
    Thud(t, 0, 110, 0.6f, 0.06f);
    t.Strike(0.005f, 620, kTube, 0.35f, 0.25f);
    t.Add(0.02f, Tone{.hertz = 3150, .amplitude = 0.16f, .attack = 0.001f, .decay = 0.6f});
    t.Add(0.02f, Tone{.hertz = 3187, .amplitude = 0.12f, .attack = 0.001f, .decay = 0.5f});
    Shards(t, kMetalBar, 0.05f, 0.35f, 5, {900, 1600}, 0.12f, 3);
}

/// A hollow steel post rings long after the blow.
void HitLampPost(Track& t) {
    Thud(t, 0, 60, 0.7f, 0.08f);
    t.Strike(0.003f, 196, kTube, 0.45f, 0.9f);
    t.Add(0, Hiss{.hertz = 1500, .q = 0.7f, .amplitude = 0.5f, .attack = 0.0005f, .decay = 0.02f});
}

/// A soft body and its clothes; no voice.
void HitPerson(Track& t) {
    Thud(t, 0, 95, 0.9f, 0.07f);
    t.Add(0, Hiss{.hertz = 2500, .q = 0.6f, .amplitude = 0.15f, .attack = 0.01f, .decay = 0.08f});
    Thud(t, 0.18f, 80, 0.35f, 0.05f);
}

/// A wheelie bin's hollow boom and its lid rattling shut.
void HitBin(Track& t) {
    Thud(t, 0, 85, 0.8f, 0.1f);
    t.Strike(0.002f, 165, kBox, 0.4f, 0.2f);
    Shards(t, kMetalBar, 0.05f, 0.45f, 7, {900, 1600}, 0.15f, 5);
    Shards(t, kBox, 0.2f, 0.7f, 3, {400, 700}, 0.2f, 6);
}

/// Water thrown up, falling back in drops and bubbles.
void Splash(Track& t) {
    t.Add(0, Hiss{.hertz = 1200, .q = 0.5f, .amplitude = 0.8f, .attack = 0.005f, .decay = 0.15f});
    t.Add(0, Hiss{.hertz = 400, .q = 0, .amplitude = 0.6f, .attack = 0.005f, .decay = 0.2f, .seed = 2});
    Rng rng(9);
    for (int i = 0; i < 32; ++i)
        t.Add(rng.Range(0.02f, 0.8f), Tone{.hertz = rng.Range(400.0f, 1500.0f),
                                           .amplitude = rng.Range(0.08f, 0.22f),
                                           .attack = 0.002f,
                                           .decay = rng.Range(0.02f, 0.05f),
                                           .glide = 1.8f});
}

constexpr std::array kRecipes{
    EffectRecipe{SoundNames::SmashToilet_1, 1.2f, kImpactPeakDb - 2, SmashChina<0>},
    EffectRecipe{SoundNames::SmashToilet_2, 1.2f, kImpactPeakDb - 2, SmashChina<1>},
    EffectRecipe{SoundNames::SmashToilet_3, 1.2f, kImpactPeakDb - 2, SmashChina<2>},
    EffectRecipe{SoundNames::SmashToilet_4, 1.2f, kImpactPeakDb - 2, SmashChina<3>},
    EffectRecipe{SoundNames::BycicleHit, 1.4f, kImpactPeakDb - 2, HitBicycle},
    EffectRecipe{SoundNames::LampPostHit, 2.4f, kImpactPeakDb - 1, HitLampPost},
    EffectRecipe{SoundNames::PeopleHit, 0.5f, kImpactPeakDb - 3, HitPerson},
    EffectRecipe{SoundNames::TrashContainerHit, 1.2f, kImpactPeakDb - 2, HitBin},
    EffectRecipe{SoundNames::CarHitSoundHighSpeed, 1.8f, kImpactPeakDb, DrawCarHitHighSpeed},
    EffectRecipe{SoundNames::CarHitSoundLowSpeed, 0.7f, kImpactPeakDb - 4, DrawCarHitLowSpeed},
    EffectRecipe{SoundNames::SplashWater, 1.2f, kImpactPeakDb - 3, Splash},
};

} // namespace

/// Sheet metal folds, plastic cracks and a window goes.
void DrawCarHitHighSpeed(Track& t) {
    Thud(t, 0, 55, 1, 0.15f);
    t.Add(0, Hiss{.hertz = 2500, .q = 0, .amplitude = 0.9f, .attack = 0.002f, .decay = 0.25f});
    t.Add(0, Hiss{.hertz = 800, .q = 0.6f, .amplitude = 0.6f, .attack = 0.002f, .decay = 0.12f, .seed = 3});
    Shards(t, kBox, 0, 0.3f, 12, {300, 1200}, 0.2f, 41);
    Shards(t, kGlass, 0.05f, 0.9f, 26, {2500, 7000}, 0.09f, 42);
}

void DrawCarHitLowSpeed(Track& t) {
    Thud(t, 0, 70, 0.8f, 0.08f);
    t.Add(0, Hiss{.hertz = 3000, .q = 1, .amplitude = 0.4f, .attack = 0.0005f, .decay = 0.01f});
    Shards(t, kBox, 0.01f, 0.2f, 3, {800, 1500}, 0.15f, 43);
}

std::span<const EffectRecipe> CollisionRecipes() {
    return kRecipes;
}

} // namespace fc::content::sounds
