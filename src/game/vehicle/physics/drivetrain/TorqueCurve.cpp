/*
 * Shapes an engine's torque curve from its two peaks, then finds the net figures by scanning it
 * one rpm at a time. The constructor and SetMaxPower share one path: the gross torque at peak
 * power comes first, because the falling parabola and the friction are both computed from it, and
 * the net power peak and idle throttle follow.
 */
#include "game/vehicle/physics/drivetrain/TorqueCurve.h"

#include <algorithm>
#include <cmath>

#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"

namespace fc {
namespace {

constexpr float kEngineFrictionFactor = 0.25f;
/// The share of the friction that does not grow with the revs once the engine runs.
constexpr float kRunningStaticFriction = 0.1f;
constexpr float kIdleThrottleStep = 0.0001f;

/// The last whole rpm at which `value` is still rising.
template <class Value>
float FindPeakRpm(float minRPM, float maxRPM, Value value) {
    float peak = minRPM;
    float previous = value(minRPM);
    for (float rpm = minRPM; rpm < maxRPM; ++rpm) {
        const float next = value(rpm + 1);
        if (next > previous)
            peak = rpm + 1;
        previous = next;
    }
    return peak;
}

} // namespace

// Peak power is kept at least 1 rpm above peak torque, since the falling parabola divides by the
// distance between them.
TorqueCurve::TorqueCurve(const CarEngineParameters& engine)
    : maxPowerRPM(std::max(engine.maxPowerRPM, engine.maxTorqueRPM + 1)), maxTorque(engine.maxTorque),
      maxTorqueRPM(engine.maxTorqueRPM), minRPM(engine.minRPM), maxRPM(engine.maxRPM) {
    SetMaxPower(engine.maxPower);
    const auto netTorque = [this](float rpm) { return CalcEngineTorque(1, rpm) - CalcEngineFrictionTorque(rpm); };
    maxNetTorque = netTorque(FindPeakRpm(minRPM, maxRPM, netTorque));
}

void TorqueCurve::SetMaxPower(float power) {
    maxPower = power;
    CalcValues();
    CalcIdleThrottle();
}

void TorqueCurve::CalcValues() {
    // Torque is power over angular speed: 100 CV at 6000 rpm is 73550 W / 628.3 rad/s, about 117 N
    // m.
    maxPowerEngineTorque = maxPower * kKilowattsPerCv * 1000 / (maxPowerRPM * kRadiansPerSecondPerRpm);
    const auto netPower = [this](float rpm) { return CalcEnginePower(rpm, true, 1); };
    maxNetPowerRPM = FindPeakRpm(minRPM, maxRPM, netPower);
    maxNetPower = netPower(maxNetPowerRPM);
}

void TorqueCurve::CalcIdleThrottle() {
    const float torque = CalcEngineTorque(1, minRPM);
    const float friction = CalcEngineFrictionTorque(minRPM);
    idleNetTorque = torque - friction;
    // Rounded up, so that the throttle does not fall short of the friction: 10 N m against 30
    // gives 0.3334. It is 1 if even full throttle cannot win.
    idlethrottleMinRPMDown =
        torque > friction ? std::ceil(friction / torque / kIdleThrottleStep) * kIdleThrottleStep : 1;
}

float TorqueCurve::CalcEngineTorque(float factor, float rpm) const {
    if (rpm < 0)
        return 0;
    const bool rising = rpm < maxTorqueRPM;
    // 0 at the torque peak, -1 at 0 rpm and 1 at peak power. With 200 N m at 4000 rpm, 2000 rpm
    // gives -0.5 and so 200 - 200 * 0.25 = 150.
    const float offPeak = (rpm - maxTorqueRPM) / (rising ? maxTorqueRPM : maxPowerRPM - maxTorqueRPM);
    const float drop = rising ? maxTorque : maxTorque - maxPowerEngineTorque;
    return std::max(maxTorque - drop * offPeak * offPeak, 0.0f) * factor;
}

float TorqueCurve::CalcEngineFrictionTorque(float rpm) const {
    // Falls from 1 at standstill to 0.1 at idle, so friction is as high at 0 rpm as at maxRPM: a
    // quarter of the torque at peak power.
    const float fixedShare = rpm < minRPM ? 1 - (1 - kRunningStaticFriction) * rpm / minRPM : kRunningStaticFriction;
    return maxPowerEngineTorque * kEngineFrictionFactor * (fixedShare + (1 - fixedShare) * rpm / maxRPM);
}

float TorqueCurve::CalcEnginePower(float rpm, bool total, float factor) const {
    const float torque = CalcEngineTorque(factor, rpm) - (total ? CalcEngineFrictionTorque(rpm) : 0);
    return kCvPerKilowatt * torque * rpm * kRadiansPerSecondPerRpm * 0.001f;
}

} // namespace fc
