/*
 * Turns the body's velocity into a drag force that opposes it and grows with the square of speed.
 * InitializeAerodynamics must run first, since it supplies the body, the shape and the source of
 * the air density.
 */
#include "game/vehicle/physics/aero/AerodynamicResistance.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/chassis/CarDynamics.h"

namespace fc {

void AerodynamicResistance::InitializeAerodynamics(const Aerodynamics& aerodynamics, CarDynamics& carDynamics) {
    body = Owner().Require<Rigidbody>();
    shape = aerodynamics;
    cardynamics = carDynamics;
}

void AerodynamicResistance::AerodynamicFixedUpdate() {
    constexpr float kStillBelowSquaredSpeed = 0.001f;
    const Vec3 velocity = body->Velocity();
    const float squaredSpeed = SqrLength(velocity);
    // With the default shape and an air density of 1.2041, 50 m/s gives about 839 N.
    dragForce = squaredSpeed <= kStillBelowSquaredSpeed
                    ? 0
                    : 0.5f * shape.Cx * shape.Area * cardynamics->airDensity * squaredSpeed;
    body->AddForce(-dragForce * Normalized(velocity));
}

} // namespace fc
