#pragma once

#include <memory>

#include "game/catalogue/Transmissions.h"

namespace fc {

class AudioClip;

/// A car model's engine. Power is in CV, torque in N m.
struct CarEngineParameters {
    float maxPower = 238;
    float maxPowerRPM = 7000; ///< above `maxTorqueRPM`
    float maxTorque = 270;
    float maxTorqueRPM = 3700; ///< above `minRPM`
    float minRPM = 1000;
    float maxRPM = 7200;
    Transmissions transmission = Transmissions::RWD;

    /// Tanks per 100 km at `fuelConsumptionSpeed`, in top gear and at full throttle.
    float fuelConsumptionAtConstantSpeed = 9;
    float fuelConsumptionSpeed = 130; ///< km/h

    float shiftDownRPM = 2000; ///< sport mode
    float shiftUpRPM = 7100;
    float shiftDownRPMSlow = 2000; ///< normal mode
    float shiftUpRPMSlow = 7100;

    bool isElectric = false;

    // The figures for display; the drivetrain never reads them.
    float maxPowerToShow = 2000;
    float maxTorqueToShow = 7100;
    int transmissionToShow = 0;
    float massToShow = 0;

    bool hasAntilag = false; ///< pops flames on the overrun
    std::shared_ptr<AudioClip> antilagSound;
};

} // namespace fc
