#include "content/sounds/Reverb.h"

#include "content/sounds/Dsp.h"

#include <array>

namespace fc::content::sounds {
namespace {

// Delay lengths in frames at 44.1 kHz, mutually prime so that their echoes never line up; the right ear's are longer.
constexpr std::array<std::size_t, 4> kCombFrames{1116, 1277, 1422, 1557};
constexpr std::array<std::size_t, 2> kDiffuserFrames{556, 341};
constexpr std::size_t kRightSpread = 23;
constexpr float kDiffuserFeedback = 0.5f;

} // namespace

Reverb::Reverb(float roomSize, float damping) : feedback(0.7f + 0.28f * roomSize), damping(damping) {
    for (std::size_t ear = 0; ear < 2; ++ear) {
        for (const std::size_t frames : kCombFrames)
            combs[ear].push_back({std::vector<float>(frames + ear * kRightSpread)});
        for (const std::size_t frames : kDiffuserFrames)
            diffusers[ear].push_back({std::vector<float>(frames + ear * kRightSpread)});
    }
}

float Reverb::Run(std::vector<Delay>& earCombs, std::vector<Delay>& earDiffusers, float in) {
    float out = 0;
    for (Delay& comb : earCombs) {
        const float delayed = comb.line[comb.at];
        comb.damped = delayed + (comb.damped - delayed) * damping;
        comb.line[comb.at] = in + comb.damped * feedback;
        if (++comb.at == comb.line.size())
            comb.at = 0;
        out += delayed;
    }
    out /= static_cast<float>(earCombs.size());
    for (Delay& diffuser : earDiffusers) {
        const float delayed = diffuser.line[diffuser.at];
        diffuser.line[diffuser.at] = out + delayed * kDiffuserFeedback;
        if (++diffuser.at == diffuser.line.size())
            diffuser.at = 0;
        out = delayed - out * kDiffuserFeedback;
    }
    return out;
}

std::vector<float> Reverb::Loop(std::span<const float> input) {
    std::vector<float> output(input.size());
    // The first time round only fills the room; the second is what a listener hears on every repeat.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
            const float mono = (input[i] + input[i + 1]) / 2;
            output[i] = Run(combs[0], diffusers[0], mono);
            output[i + 1] = Run(combs[1], diffusers[1], mono);
        }
    }
    return output;
}

} // namespace fc::content::sounds
