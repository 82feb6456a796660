/*
 * Works out the load on a wheel from its distance to the road. CarryBody runs the step: it
 * measures the vertical speed, finds the spring's length, then gathers the tyre's force, the
 * suspension's and the bump stop's, and leaves the sum of the last two in normalForce. With a
 * dynamic tyre, springLength and deflectionVelocity carry over from step to step; without one, the
 * spring follows the road directly.
 */
#include "game/vehicle/physics/chassis/Wheel.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/physics/chassis/CarDynamics.h"

namespace fc {
namespace {

constexpr float kPascalsPerKilopascal = 1000;
constexpr float kRadialDampingRatio = 0.6f;
constexpr float kLeastLateralStiffnessNewtonsPerMetre = 20000;
constexpr float kPuncturedGrip = 0.1f;
constexpr float kLeastPressureFactor = 0.5f;
constexpr float kLeastTireMassKilograms = 150;
constexpr float kKnockRearmMetres = 0.02f;
/// The damper sees a speed that lags by this share of its last change.
constexpr float kDamperLag = 0.05f;
constexpr float kBumpStopStiffnessPerWeight = 32;
constexpr float kBumpStopPreloadMetres = 0.01f;
// Above these cosines the ground counts as square to the wheel.
constexpr float kSquareToSpring = 0.99f;
constexpr float kSquareToBumpStop = 0.8f;

} // namespace

void Wheel::SetTireStiffness() {
    const float rim = rimRadius != 0 ? rimRadius : kUsualRimShare * radius;
    sidewallHeight = radius - rim;
    // A radius of 0.34 m, the usual rim, 0.2 m of width and 200 kPa give about 151,000 N/m.
    verticalTireStiffness = radius / rim * 0.25f * width * pressure * kPascalsPerKilopascal / sidewallHeight;
    const float criticalDamping = 2 * std::sqrt(mass * verticalTireStiffness);
    tireDampingRate = kRadialDampingRatio * criticalDamping;

    const float lateral =
        (1 - sidewallHeight / width) * 4 * width * (pressure + 0.24f * optimalPressure) * kPascalsPerKilopascal;
    // No pressure means no stiffness. Any other result is raised to the floor, even a negative one
    // from a sidewall taller than the tyre is wide.
    tire.lateralTireStiffness =
        pressure == 0 || lateral == 0 ? 0 : std::max(lateral, kLeastLateralStiffnessNewtonsPerMetre);
    tire.longitudinalTireStiffness = 4 * tire.lateralTireStiffness;
}

void Wheel::CheckSuspensionKnock() {
    if (compression < suspension_sound_trigger) {
        // The flag makes the event fire once per dip. With a trigger of 0.1 m, compression must
        // pass 0.12 before the next one, so jitter around the trigger stays silent.
        if (std::exchange(returned_suspension, false))
            knocked.Raise();
    } else if (compression > suspension_sound_trigger + kKnockRearmMetres) {
        returned_suspension = true;
    }
}

void Wheel::CarryBody(float roadDistance) {
    const float oldNormalVelocity = normalVelocity;
    normalVelocity = cos >= kSquareToSpring ? -cos * Dot(wheelVelo, groundNormal) : -Dot(wheelVelo, up);
    const float deltaVelocity = normalVelocity - oldNormalVelocity;
    const float nextVelocity = normalVelocity + deltaVelocity;
    UpdatePressure();

    const float travel = suspension.suspensionTravel;
    // A punctured tyre's rim radius, set by UpdatePressure, has to be used here, since
    // radiusLoaded returns to the full radius further down.
    if (!HasDynamicTire())
        springLength = roadDistance - radiusLoaded;
    const float overTravel = -springLength;
    const float nextCompression = travel - springLength + nextVelocity * kFixedDeltaTime;
    // The clamp hides how far the wheel went past its travel; overTravel keeps it for the bump
    // stop. A spring length of -0.04 with 0.2 of travel gives 0.2 here and 0.04 there.
    compression = Clamp(travel - springLength, 0, travel);

    if (HasDynamicTire()) {
        tireForce = TireForce(roadDistance);
    } else {
        // This wipes what SetTireStiffness worked out, so a tyre that becomes dynamic again needs
        // that call first.
        deflectionVelocity = tireForce = verticalTireStiffness = 0;
        tire.lateralTireStiffness = tire.longitudinalTireStiffness = 0;
        radiusLoaded = radius;
    }

    suspensionForce = SuspensionForce(deltaVelocity);
    float bumpStopForce = 0;
    if (overTravel >= 0 || nextCompression >= travel) {
        // The stop adds only its excess, so normalForce ends as the larger of the two: 3000 N from
        // the suspension and 5000 N from the stop make 5000.
        bumpStopForce = std::max(BumpStopForce(overTravel) - suspensionForce, 0.0f);
        body->AddForceAtPosition(up * bumpStopForce, pos);
    }
    normalForce = suspensionForce + bumpStopForce;
}

void Wheel::UpdatePressure() {
    rimScraping = tirePuncture;
    gripPressure = 1;
    if (tirePuncture) {
        radiusLoaded = radius - sidewallHeight;
        gripPressure = kPuncturedGrip;
    } else if (HasDynamicTire()) {
        // Half the optimal pressure or less gives a grip of about 0.71; overinflation gives no
        // more than 1.
        const float pressureFactor = std::max(pressure / optimalPressure, kLeastPressureFactor);
        gripPressure = std::min(std::sqrt(pressureFactor), 1.0f);
    }
}

float Wheel::TireForce(float roadDistance) {
    // The tyre fills the distance that the last step's spring length leaves, between the rim and
    // the full radius.
    radiusLoaded = Clamp(roadDistance - springLength, radius - sidewallHeight, radius);
    const float tireDeflection = radius - radiusLoaded;
    return deflectionVelocity * tireDampingRate + verticalTireStiffness * tireDeflection;
}

float Wheel::SuspensionForce(float deltaVelocity) {
    normalVelocity -= kDamperLag * deltaVelocity + deflectionVelocity;
    const float damperForce = suspension.DamperForce(normalVelocity, cardynamics->transitionDamperVelo);
    // The strut can push but not pull, so strong rebound damping ends at 0 instead of dragging the
    // body down.
    const float force = std::max(suspension.suspensionRate * compression + damperForce + antiRollBarForce, 0.0f);
    if (!HasDynamicTire())
        return force;

    // The hub is a mass between two springs: the suspension's above it and the tyre's below.
    const float hubMass = std::max(mass, kLeastTireMassKilograms * CarDynamics::invFixedTimeStepScalar);
    deflectionVelocity += kFixedDeltaTime * (force - tireForce) / hubMass;
    springLength += (deflectionVelocity - normalVelocity) * kFixedDeltaTime;
    // Once the spring has no length left, the result rises to the tyre's and damper's forces
    // together, if they exceed what the spring gives.
    const float bottomedOut = springLength <= 0 ? std::max(damperForce + tireForce - force, 0.0f) : 0;
    springLength = Clamp(springLength, 0, suspension.suspensionTravel);
    if (CarDynamics::invFixedTimeStepScalar >= 1)
        deflectionVelocity = 0;
    return force + bottomedOut;
}

float Wheel::BumpStopForce(float overtravel) const {
    const float wheels = static_cast<float>(axleWheelsLength);
    const float carriedMass = body->Mass() / static_cast<float>(axlesNumber) / wheels;
    const float stiffness = kBumpStopStiffnessPerWeight * carriedMass * -Physics::kGravity.y *
                            Clamp01(2 * CarDynamics::fixedTimeStepScalar) * wheels;
    const float approach = cos >= kSquareToBumpStop ? -cos * Dot(wheelVelo, groundNormal) : -Dot(wheelVelo, up);
    const float damping = CarDynamics::fixedTimeStepScalar * 2 * std::sqrt(carriedMass * stiffness);
    // The preload starts the stop 1 cm before the end of the travel, so a call made early because
    // of nextCompression can already push.
    return (overtravel + kBumpStopPreloadMetres) * stiffness + damping * approach;
}

} // namespace fc
