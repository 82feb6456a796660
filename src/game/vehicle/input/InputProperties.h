#pragma once

namespace fc {

/// What the driver asks of the car in this frame. The input scheme owns and fills the record; the
/// car reads it, and clears a blinker flag when the wheel comes back to straight.
struct InputProperties {
    int lightsState = 0; ///< 0 off, 1 low beam, 2 high beam
    bool seatbelt = false;
    bool engineOn = false;
    float accelerationPercent = 0; ///< 0..1
    float brakePercent = 0;        ///< 0..1
    float steerPercent = 0;        ///< -1 (full left) .. 1 (full right)
    bool handbrake = false;
    bool driveMode = true; ///< true forward, false reverse
    bool sportMode = false;
    int wipersState = 0; ///< 0 off, 1 slow, 2 fast
    bool hazardLights = false;
    bool flash = false;
    bool horn = false;
    bool leftBlinker = false;
    bool rightBlinker = false;
    bool cruiseControl = false;
};

} // namespace fc
