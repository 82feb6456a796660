#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fc {

class AudioClip;
class Engine;

/// A sine wave of amplitude 0.5.
std::shared_ptr<AudioClip> MakeTone(std::string name, float hertz, float seconds);

enum class Ear { Left, Right };

/// A stretch of the game's mixed sound.
class Recording {
public:
    /// Runs the engine for so long and keeps what it played.
    static Recording Of(Engine& engine, float seconds);

    /// The amplitude at one frequency.
    float Level(float hertz, Ear ear = Ear::Left) const;
    /// The strongest partial between the two frequencies, to within about 1.3 Hz, and its amplitude.
    struct Partial {
        float hertz = 0;
        float level = 0;
    };
    Partial Strongest(float lowest, float highest, Ear ear = Ear::Left) const;

private:
    std::vector<float> samples;
};

} // namespace fc
