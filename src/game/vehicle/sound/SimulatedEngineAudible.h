/*
 * Returns hand-set figures unchanged through IEngineAudiable, so an engine sound can follow them
 * without a real drivetrain. Nothing is clamped, so whoever sets ThrottleValue must keep it within
 * 0..1.
 */
#pragma once

#include "game/vehicle/sound/IEngineAudiable.h"

namespace fc {

/// An engine whose figures are set by hand.
struct SimulatedEngineAudible final : IEngineAudiable {
    bool StartEngineValue = false;
    float MaxRPMValue = 0;
    float MaxPowerRPMValue = 0;
    // Reported as the idle speed.
    float MinRPMValue = 0;
    float ThrottleValue = 0;
    float RMPValue = 0;

    bool StartEngine() const override { return StartEngineValue; }
    float MaxRPM() const override { return MaxRPMValue; }
    float IdleRPM() const override { return MinRPMValue; }
    float MaxPowerRPM() const override { return MaxPowerRPMValue; }
    float Throttle() const override { return ThrottleValue; }
    float RPM() const override { return RMPValue; }
};

} // namespace fc
