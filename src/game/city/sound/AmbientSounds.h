#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"
#include "game/core/sound/SpecialSounds.h"

#include <optional>

namespace fc {

/// The level's two ambience loops: the city at night, when it is dry, and the rain while it rains. Their sources
/// hang on the game's lasting object and end with this component.
class AmbientSounds final : public Component {
public:
    static constexpr std::string_view kNightPath = "AmbientNightSound";
    static constexpr std::string_view kRainPath = "RainSound";
    /// Factors on the effects volume.
    static constexpr float kNightVolume = 0.3f, kRainVolume = 0.15f;

    AmbientSounds& Initialize(TimeOfDay dayTime, bool raining);
    void UpdateSounds(TimeOfDay dayTime, bool raining);
    void PauseSounds();
    void ResumeSounds();
    void StopAmbientNightSound();
    void StopRainSound();

    bool IsNightPlaying() const { return Playing(ambientSpecialSound); }
    bool IsRainPlaying() const { return Playing(rainSpecialSound); }

private:
    static bool Playing(const std::optional<SpecialSounds>& sound) { return sound && sound->IsPlaying(); }
    static void Prepare(std::optional<SpecialSounds>& sound, std::string_view clipName, float maxVolume);
    static void PlayAtMost(std::optional<SpecialSounds>& sound);

    std::optional<SpecialSounds> ambientSpecialSound, rainSpecialSound;
};

} // namespace fc
