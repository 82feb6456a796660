#include "support/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <complex>

namespace fc {

std::shared_ptr<AudioClip> MakeTone(std::string name, float hertz, float seconds) {
    constexpr int kRateHz = 44100;
    std::vector<float> samples(RoundToInt(seconds * kRateHz));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(kTwoPi * hertz * static_cast<float>(i) / kRateHz);
    return AudioClip::FromSamples(std::move(name), samples, kRateHz);
}

Recording Recording::Of(Engine& engine, float seconds) {
    EXPECT_TRUE(Global<AudioSystem>().StartRecording());
    engine.RunFor(seconds);
    Recording recording;
    recording.samples = Global<AudioSystem>().StopRecording();
    return recording;
}

float Recording::Level(float hertz, Ear ear) const {
    const std::size_t frameCount = samples.size() / Mixer::kLoopbackChannels;
    const double radiansPerFrame = kTwoPi * hertz / Mixer::kLoopbackRateHz;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        const double sample = samples[frame * Mixer::kLoopbackChannels + static_cast<std::size_t>(ear)];
        sum += sample * std::polar(1.0, radiansPerFrame * static_cast<double>(frame));
    }
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(frameCount));
}

} // namespace fc
