#pragma once

namespace fc {

/// How the pedals and the steering are smoothed, and how the driving aids act; one asset for all
/// cars. Times are in seconds for the control's whole travel, minimum speeds in km/h, and
/// thresholds in multiples of the tyre's ideal slip.
struct CarControllerProperties {
    static constexpr const char* kResourcePath = "CarControllerProperties";

    bool smoothInput = false; ///< for throttle and brake; steering is always smoothed
    float throttleTime = 1;
    float throttleReleaseTime = 0.1f;
    float maxThrottleInReverse = 1; ///< holds in neutral too
    float brakesTime = 0.1f;
    float brakesReleaseTime = 0.1f;

    float steerTime = 1;
    float steerReleaseTime = 1;
    float veloSteerTime = 0.1f;        ///< added to `steerTime` for each m/s
    float veloSteerReleaseTime = 0.1f; ///< added to `steerReleaseTime` for each m/s
    float steerCorrectionFactor = 0;   ///< quickens the return when steering the other way

    bool steerAssistance = true;
    float SteerAssistanceMinVelocity = 30;

    bool TCS = true;
    float TCSThreshold = 0;
    float TCSMinVelocity = 20;
    float externalTCSThreshold = 0;

    bool ABS = true;
    float ABSThreshold = 0;
    float ABSMinVelocity = 20;

    bool ESP = true;
    float ESPStrength = 2;
    float ESPMinVelocity = 35;
};

} // namespace fc
