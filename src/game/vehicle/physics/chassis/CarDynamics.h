#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "game/vehicle/physics/tires/TireParameters.h"

#include <optional>

namespace fc {

class Axles;
class Rigidbody;
class Skidmarks;
class Wheel;
struct Axle;

/// The car's body as a whole: its centre of mass, its anti-roll bars, and how its weight and brakes are shared out.
class CarDynamics final : public Component {
public:
    /// The model is tuned to steps of 0.02 s; these carry it over to the step in use.
    static constexpr float fixedTimeStepScalar = 0.02f / kFixedDeltaTime;
    static constexpr float invFixedTimeStepScalar = 1 / fixedTimeStepScalar;

    /// `marker` is a child at the centre of mass; without one, the body's own centre is marked.
    void InitializeCarDynamics(GameObject* marker, Axles& carAxles);
    void CarDynamicsFixedUpdate();

    /// Moves marker and centre of mass to the position (in the car's space), or the centre of mass to the marker.
    void SetCenterOfMass(std::optional<Vec3> COGPosition);
    // These three hand the axles' settings to their wheels.
    void SetWheelsParams();
    void SetBrakes();
    void SetTiresType();
    /// False, leaving the wheel on the tyres it has, for a value that names no family.
    static bool LoadTiresData(Wheel& w, Tires tires);

    /// To so many decimals; halves go to the even neighbour.
    static float RoundTo(float value, int precision);

    float transitionDamperVelo = 0.3f; ///< m/s
    float dampAbsRoadVelo = 8;         ///< m/s
    float inertiaFactor = 1;
    /// The front axle's share, 0..1.
    float frontRearBrakeBalance = 0.65f, frontRearHandBrakeBalance = 0;
    float airDensity = 1.2041f; ///< kg/m3
    bool enableForceFeedback = false;
    Ref<Skidmarks> skidmarks;

    // Measured in each step

    float velo = 0; ///< Forward speed in m/s, never negative.
    /// The front axle's share of the load.
    float frontRearWeightRepartition = 0.5f;
    /// 0.25..1, lower the further the load has shifted between the axles; see TireContact::rearFactor.
    float factor = 1;
    /// The steered wheels' mean aligning moment.
    float forceFeedback = 0;

private:
    void UpdateAntiRollBars();
    void UpdateLoadSplit();
    void UpdateForceFeedback();

    Ref<Rigidbody> body;
    Ref<Axles> axles;
    Ref<GameObject> centerOfMass;
    /// Front load over rear load: as measured, and as the centre of mass suggests.
    float factor1 = 0, factor2 = 0;
};

} // namespace fc
