#pragma once

#include <chrono>

namespace fc {

/// Keeps a loop to real time.
class FramePacer {
public:
    /// Sleeps out the rest of the frame, unless the rate is 0, and gives the seconds since the previous call.
    float NextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous = Clock::now(), due = previous;
};

} // namespace fc
