#pragma once

namespace fc {

struct CarEngineParameters;

/// An engine's torque (N m) and power (CV) over its rev range: a parabola up to the peak torque,
/// and a second one down through the torque that gives the peak power.
class TorqueCurve {
public:
    TorqueCurve() = default;
    explicit TorqueCurve(const CarEngineParameters& engine);

    /// Puts another peak power in force. The peak torque always stays the engine's own.
    void SetMaxPower(float power);

    /// Gross torque, times `factor`.
    float CalcEngineTorque(float factor, float rpm) const;
    float CalcEngineFrictionTorque(float rpm) const;
    /// Net of friction when `total`.
    float CalcEnginePower(float rpm, bool total, float factor) const;

    float maxPower = 0;
    float maxPowerRPM = 0;
    float maxTorque = 0;
    float maxTorqueRPM = 0;
    float minRPM = 0;
    float maxRPM = 0;

    float maxNetTorque = 0; ///< at the engine's own peak power, whatever is in force
    float maxNetPower = 0;
    float maxNetPowerRPM = 0;
    float idleNetTorque = 0;
    /// The throttle that just balances the friction at idle.
    float idlethrottleMinRPMDown = 0;

private:
    void CalcValues();
    void CalcIdleThrottle();

    float maxPowerEngineTorque = 0;
};

} // namespace fc
