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

private:
    std::vector<float> samples;
};

} // namespace fc
