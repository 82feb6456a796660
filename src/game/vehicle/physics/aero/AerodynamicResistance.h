#pragma once

#include "engine/scene/Component.h"
#include "game/vehicle/physics/aero/Aerodynamics.h"

namespace fc {

class CarDynamics;
class Rigidbody;

/// Air drag on the car's body.
class AerodynamicResistance final : public Component {
public:
    void InitializeAerodynamics(const Aerodynamics& aerodynamics, CarDynamics& carDynamics);
    void AerodynamicFixedUpdate();

    /// Newtons, in the last step.
    float dragForce = 0;

private:
    Aerodynamics shape;
    Ref<Rigidbody> body;
    Ref<CarDynamics> cardynamics;
};

} // namespace fc
