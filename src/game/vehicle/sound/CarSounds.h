#pragma once

#include <memory>

namespace fc {

class AudioClip;

/// The clips of one car, apart from its engine note (see `EngineSound`). An empty clip is simply not heard.
struct CarSounds {
    using Clip = std::shared_ptr<AudioClip>;

    Clip engineThrottle;
    Clip engineNoThrottle;
    Clip startEngine;
    Clip transmission;
    Clip brakeNoise;
    Clip skid;
    Clip crashHiSpeed;
    Clip crashLowSpeed;
    Clip scrapeNoise;
    Clip ABSTrigger;
    Clip shiftTrigger;
    Clip wind;
    Clip rollingNoiseGrass;
    Clip rollingNoiseSand;
    Clip rollingNoiseOffroad;
    Clip blinkerOn;
    Clip blinkerOff;
    Clip horn;
    Clip wiperUp;
    Clip wiperDown;
    Clip suspension;

    float engineThrottleValue = 1;
    float engineThrottlePitch = 1;
    float engineNoThrottleVolume = 1;
    float engineNoThrottlePitchFactor = 1;
};

} // namespace fc
