#pragma once

#include <vector>

#include "game/vehicle/physics/tires/TireParameters.h"

namespace fc {

/// How a tyre meets the road in one physics step. Speeds are in m/s unless said otherwise.
struct TireContact {
    float wheelTireVelo = 0;    ///< speed of the tread
    float wheelRoadVelo = 0;    ///< road speed along the wheel
    float wheelRoadVeloLat = 0; ///< road speed across the wheel
    float velo = 0;             ///< the car's forward speed, km/h
    float inclination = 0;      ///< of the wheel to the ground, degrees
    float grip = 1;             ///< of the surface, with the effect of the tyre's pressure
    /// Slip relaxes as if the road were never slower than this, which damps the car at rest.
    float dampAbsRoadVelo = 8;
    /// Below 1, small slip angles count for more: it plants the rear axle. Front wheels pass 1.
    float rearFactor = 1;
    float invFixedTimeStepScalar = 1;
    bool withAligningMoment = false;
    float dt = 0.02f;
};

/// A magic-formula tyre: turns load and slip into forces, with the slip lagging behind the motion
/// as a real carcass does. In the formulas loads are in kN, angles in degrees and forces in N.
class Tire {
public:
    /// A rational stand-in for the arctangent; the coefficient tables are tuned to it.
    static float PseudoAtan(float x);

    float CalcLongitudinalForce(float Fz, float slipRatio);
    float CalcLateralForce(float Fz, float slipAngle, float inclination);
    float CalcAligningForce(float Fz, float slipAngle, float inclination);

    /// Advances the slip by one step and sets `Fx`, `Fy` and `Mz`. The load is in newtons here.
    void CalcForces(float Fz, const TireContact& contact);
    /// The wheel has left the ground.
    void ClearContact();
    /// Forgets the slip stored in the carcass too.
    void Relax();

    /// Tabulates, for every half kN of load, the slips at which the forces peak.
    void CalculateIdealSlipRatioIdealSlipAngle(int tablesize);
    void LookupIdealSlipRatioIdealSlipAngle(float load);

    TireParameters coefficients = TireParameters::Standard();
    float forwardGripFactor = 1;
    float sidewaysGripFactor = 1;
    /// The grip product in force: surface, pressure and overload.
    float m_gripMaterial = 1;
    /// Carcass stiffnesses in N/m; 0 when the tyre is modelled as rigid.
    float longitudinalTireStiffness = 0;
    float lateralTireStiffness = 0;

    float Fx = 0; ///< along the wheel
    float Fy = 0; ///< across the wheel
    float Mz = 0; ///< aligning moment
    float slipRatio = 0;
    float slipAngle = 0;
    float idealSlipRatio = 0;
    float idealSlipAngle = 0;
    /// The slips as multiples of the ideal ones: past 1 the tyre slides.
    float longitudinalSlip = 0;
    float lateralSlip = 0;

private:
    void FindIdealSlipRatioIdealSlipAngle(float load, int i, int iterations);
    void IntegrateSlip(const TireContact& contact);

    std::vector<float> slipRatio_hat;
    std::vector<float> slipAngle_hat;
    float relaxLong = 0;
    float relaxLat = 0;
    float differentialSlipRatio = 0;
    float tanSlipAngle = 0;
    float absRoadVelo = 0;
};

} // namespace fc
