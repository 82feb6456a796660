#pragma once

#include <span>
#include <vector>

namespace fc::content::sounds {

/// A small room: combs with damped feedback and two diffusers for each ear, tuned apart so the two sides differ.
/// `Loop` treats its input as endlessly repeating, so the tail of the end rings on into the start.
class Reverb {
public:
    explicit Reverb(float roomSize = 0.8f, float damping = 0.35f);

    /// Interleaved stereo in and out; the output has the same length and loops as seamlessly as the input.
    std::vector<float> Loop(std::span<const float> input);

private:
    struct Delay {
        std::vector<float> line;
        std::size_t at = 0;
        float damped = 0;
    };

    float Run(std::vector<Delay>& combs, std::vector<Delay>& diffusers, float in);

    float feedback, damping;
    std::vector<Delay> combs[2], diffusers[2];
};

} // namespace fc::content::sounds
