#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace fc {

float FramePacer::NextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from the last deadline absorbs oversleeping; a late frame is not made up for.
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(previous, now)).count();
}

} // namespace fc
