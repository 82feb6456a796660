/*
 * Puts off making a sound until its samples are first asked for: the loader given to the clip runs
 * the generator once and answers later calls from the stored 16-bit result. One-shots take the
 * same path, with a generator that draws on a track, fades its edges and then sets its level.
 */
#include "content/sounds/GeneratedClip.h"

#include "content/sounds/Dsp.h"
#include "engine/core/Log.h"

#include <cmath>
#include <utility>

namespace fc::content::sounds {

std::shared_ptr<AudioClip> GeneratedClip(std::string name, int frames, Generator generate, int channels) {
    struct Made {
        Generator generate;
        std::vector<std::int16_t> pcm;
        bool done = false;
    };
    // Shared, so that copies of the loader see one `done` flag and one set of samples.
    auto made = std::make_shared<Made>(Made{std::move(generate)});
    const std::size_t expected = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels);
    AudioClip::SampleLoader load = [made, expected, name] {
        if (!std::exchange(made->done, true)) {
            std::vector<float> samples = made->generate();
            if (samples.size() != expected)
                Log::Error("The sound {} came out {} samples long instead of {}", name, samples.size(), expected);
            // A wrong length is only logged, then cut or padded with silence to the declared
            // format.
            samples.resize(expected);
            made->pcm = ToPcm16(samples);
            // Frees whatever the generator captured.
            made->generate = nullptr;
        }
        return made->pcm;
    };
    return std::make_shared<AudioClip>(std::move(name), SoundFormat{kRateHz, channels, frames}, std::move(load));
}

std::shared_ptr<AudioClip> OneShot(std::string name, float seconds, float peakDb, std::function<void(Track&)> draw) {
    const int frames = static_cast<int>(SecondsToFrames(seconds));
    return GeneratedClip(std::move(name), frames, [seconds, peakDb, draw = std::move(draw)] {
        Track track(seconds);
        draw(track);
        track.FadeEdges();
        track.NormaliseTo(peakDb);
        return std::move(track.Samples());
    });
}

} // namespace fc::content::sounds
