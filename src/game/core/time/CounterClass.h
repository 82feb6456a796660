#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Says "now" once in every interval of game time.
class CounterClass : public Component {
public:
    /// The interval is in seconds. The first question afterwards is answered with true.
    CounterClass& Initialize(float timeToWait);
    /// Ask once a frame: each call counts the frame's time.
    bool TimeHasPassed();

private:
    float currentTime = 0;
    float resetTime = 0;
};

} // namespace fc
