#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fc {

class AudioClip;
class AudioSource;
class Light;
class Routine;

/// Thunder at random intervals for as long as its object lives, each clap with a flash of lightning.
class ThunderSound final : public Component {
public:
    // Set by the template.
    std::vector<std::shared_ptr<AudioClip>> thunderClip;
    /// Seconds between claps, on average; each wait is drawn from a fifth below to half above it.
    float waitingTimeToThunderPlay = 20;
    /// A factor on the effects volume.
    float volume = 1;
    /// Lights the sky for a moment at each clap; optional.
    Ref<Light> flash;
    float flashIntensity = 1.6f;

    int Claps() const { return claps; }

    void Start() override;
    void Update() override;

private:
    Routine Thunder();

    Ref<AudioSource> audioSource;
    float flashAge = 1e9f;
    int claps = 0;
};

} // namespace fc
