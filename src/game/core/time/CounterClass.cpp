/*
 * Adds up frame time until it reaches the interval, then starts again from zero, dropping any
 * excess; Initialize starts it full.
 */
#include "game/core/time/CounterClass.h"

#include "engine/core/Time.h"

namespace fc {

CounterClass& CounterClass::Initialize(float timeToWait) {
    currentTime = resetTime = timeToWait;
    return *this;
}

bool CounterClass::TimeHasPassed() {
    currentTime += Time::DeltaTime();
    if (currentTime < resetTime)
        return false;
    currentTime = 0;
    return true;
}

} // namespace fc
