/*
 * Simulates one wheel per fixed step. A ray cast along the wheel's downward axis decides between
 * two paths: in the air the contact state is cleared and only the spin goes on, while on the
 * ground the tyre's forces are worked out, the spin is updated and the forces are added to the
 * body. CarDynamics supplies the car's speed, load split and rear factor, and Drivetrain tells
 * whether a gear is engaged. InitializeWheel must run first, since it finds these components and
 * seeds the axes.
 */
#include "game/vehicle/physics/chassis/Wheel.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/chassis/CarDynamics.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"
#include "game/vehicle/physics/effects/Skidmarks.h"

namespace fc {
namespace {

constexpr float kLeastMassKilograms = 50;
constexpr float kBearingFrictionNewtonMetres = 0.5f;
constexpr float kMaxInclinationDegrees = 15;
/// The share of each step's change of spin that is held back. A tyre is too stiff to integrate at 50 Hz without it.
constexpr float kSpinDamping = 0.85f;
/// Sideways grip grows from this speed until it has doubled, which keeps a fast car on its line.
constexpr float kGripBoostFromKmh = 50;
constexpr float kMaxGripBoost = 2;
constexpr float kGripBoostPerSecond = 3;
constexpr float kLeastDeflectionMetres = 0.0001f;
constexpr float kSideHoldBelowMetresPerSecond = 2;
constexpr float kBrakeHoldBelowMetresPerSecond = 1;
/// A mark is fully black this far above the slip threshold.
constexpr float kFullMarkMetresPerSecond = 15;
constexpr float kSidewaysSmokeShare = 0.001f;

} // namespace

void Wheel::InitializeWheel() {
    // Lets the ray hit water too, which StepOnGround needs to recognise a wet surface.
    my_Layer_mask |= MaskOf(GameLayers::waterLayer);
    SwitchSmoke(false);
    SwitchSpray(false);

    body = Owner().GetComponentInParent<Rigidbody>();
    physicMaterials = Owner().GetComponentInParent<PhysicMaterials>();
    cardynamics = Owner().GetComponentInParent<CarDynamics>();
    const GameObject& car = cardynamics->Owner();
    drivetrain = car.GetComponent<Drivetrain>();
    localScale = 1 / (car.LocalScale().y * Owner().LocalScale().y);

    radiusLoaded = radius;
    if (rimRadius == 0)
        rimRadius = kUsualRimShare * radius;
    // The floor shrinks with the step: 50 kg at 0.02 s, 25 kg at 0.01 s.
    mass = std::max(mass, kLeastMassKilograms * CarDynamics::invFixedTimeStepScalar);
    // At least the inertia of a solid disc: 50 kg at a radius of 0.3 m gives 2.25 kg m2.
    rotationalInertia = std::max(rotationalInertia, 0.5f * mass * Square(radius));

    if (!model) {
        model = Owner().CreateChild("temp_model");
        Log::Warning("Velkor: wheel model in {} is missing. Using empty object ({})", EnumName(wheelPos), car.Name());
    }
    // Seeded here because the camber rotation needs an axis before the first contact has set one.
    forwardNormal = Owner().Forward();
    up = AngleAxis(-camber, forwardNormal) * Owner().Up();
    SetTireStiffness();
}

void Wheel::SetSlipVeloSmoke() {
    slipVeloSmoke = angularVelocity = 0;
    onGroundDown = false;
    tire.Relax();
}

void Wheel::FixedUpdate() {
    if (!cardynamics)
        return;
    pos = Owner().Position();
    modelPosition = model->Position();
    wheelVelo = body->PointVelocity(pos);
    CheckSuspensionKnock();
    UpdateAxis();
    // Runs before the ray, so rolling resistance uses the ground figures of an earlier contact.
    UpdateFriction();

    // Reaches to the bottom of the tyre with the spring fully extended; ground beyond that counts
    // as none.
    const auto hitDown = Physics::Raycast(pos, -up, suspension.suspensionTravel + radiusLoaded, my_Layer_mask);
    onGroundDown = hitDown.has_value();
    if (hitDown)
        StepOnGround(*hitDown);
    else
        StepInAir();
}

void Wheel::UpdateAxis() {
    if (camber == 0)
        up = Owner().Up();
    else if (deltaCamber != 0)
        up = AngleAxis(-camber, forwardNormal) * Owner().Up();
}

void Wheel::UpdateFriction() {
    const float rollingResistanceTorque = normalForce * ground.rollingFriction * radiusLoaded;
    totalRotationalInertia = rotationalInertia + drivetrainInertia;
    totalFrictionTorque = kBearingFrictionNewtonMetres + rollingResistanceTorque + 2 * brakeFrictionTorque * brake +
                          2 * handbrakeFrictionTorque * handbrake;
}

float Wheel::SpinAfterFriction() const {
    const float driven = angularVelocity + (lockingTorqueImpulse - roadTorqueImpulse) / totalRotationalInertia;
    const float frictionAngularDelta = totalFrictionTorque * kFixedDeltaTime / totalRotationalInertia;
    // Friction can stop the wheel but never turn it backwards. With 225 N m, 2.25 kg m2 and 0.02 s
    // it takes off up to 2 rad/s, so a spin of 1.5 ends at 0.
    return MoveTowards(driven, 0.0f, frictionAngularDelta);
}

void Wheel::StepInAir() {
    compression = normalForce = suspensionForce = 0;
    // The road impulse must be cleared before SpinAfterFriction below, or the last contact would
    // go on turning a wheel in the air.
    roadTorqueImpulse = wheelImpulse = wheelTireVelo = wheelRoadVelo = slipVelo = slipVeloSmoke = 0;
    tire.ClearContact();
    lateralForceMultiplier = 1;
    radiusLoaded = radius;
    springLength = suspension.suspensionTravel;
    lastSkid = -1;
    rimScraping = false;
    angularVelocity = SpinAfterFriction();
}

void Wheel::StepOnGround(const RaycastHit& hitDown) {
    groundNormal = hitDown.normal;
    cos = Dot(groundNormal, up);
    canEmitTireWater = hitDown.collider->Layer() == GameLayers::waterLayer;

    CarryBody(hitDown.distance);
    // Comes before the spin update because it sets `roadTorqueImpulse`, and uses the spin from
    // before this step.
    const Vec3 roadForce = RoadForce(hitDown);
    // At a step of 0.02 s, 85% of the change is held back, so a change of 10 rad/s becomes 1.5. A
    // shorter step holds back less.
    angularVelocity =
        Lerp(SpinAfterFriction(), angularVelocity, kSpinDamping * Clamp01(CarDynamics::invFixedTimeStepScalar));
    ApplyOverturningMoment();
    body->AddForceAtPosition(roadForce + groundNormal * suspensionForce, modelPosition);
    HoldParkedCar();
    MeasureSlip(hitDown);
}

Vec3 Wheel::RoadForce(const RaycastHit& hitDown) {
    if (physicMaterials) {
        physicMaterial = hitDown.collider->material;
        // A material of no known kind leaves the figures of the last ground in force.
        ground = physicMaterials->FiguresOf(physicMaterial.get()).value_or(ground);
    }

    right = Owner().TransformDirection(AngleAxis(maxSteeringAngle * steering, kUp) * kRight);
    // The clamp keeps rounding errors from taking the arcsine out of its range.
    const float inclination_sin = Clamp(Dot(groundNormal, right), -1, 1);
    const float inclination = -(std::asin(inclination_sin) * kRadToDeg + camber);
    // Removing the part along the ground normal lays the steered axis in the ground plane, so tyre
    // forces act along the surface.
    rightNormal = right - groundNormal * inclination_sin;
    forwardNormal = Cross(rightNormal, groundNormal);
    wheelRoadVelo = Dot(forwardNormal, wheelVelo);
    wheelTireVelo = angularVelocity * radiusLoaded;

    tire.CalcForces(normalForce, {.wheelTireVelo = wheelTireVelo,
                                  .wheelRoadVelo = wheelRoadVelo,
                                  .wheelRoadVeloLat = Dot(rightNormal, wheelVelo),
                                  .velo = cardynamics->velo * kKmhPerMetrePerSecond,
                                  .inclination = Clamp(inclination, -kMaxInclinationDegrees, kMaxInclinationDegrees),
                                  .grip = ground.grip * gripPressure,
                                  .dampAbsRoadVelo = cardynamics->dampAbsRoadVelo,
                                  .rearFactor = IsFront(wheelPos) ? 1 : cardynamics->factor,
                                  .invFixedTimeStepScalar = CarDynamics::invFixedTimeStepScalar,
                                  .withAligningMoment = cardynamics->enableForceFeedback && maxSteeringAngle != 0,
                                  .dt = kFixedDeltaTime});

    // 75 km/h gives 1.5, anything up to 50 gives 1, and 100 or more gives 2.
    const float boost = Clamp(drivetrain->velo * kKmhPerMetrePerSecond / kGripBoostFromKmh, 1, kMaxGripBoost);
    // Eased in, so that the grip does not jump; at 0.02 s a step closes 6% of the gap.
    lateralForceMultiplier = Lerp(lateralForceMultiplier, boost, kGripBoostPerSecond * kFixedDeltaTime);

    roadTorqueImpulse = tire.Fx * radiusLoaded * kFixedDeltaTime;
    wheelImpulse = 0;
    if (drivetrain->ratio != 0 && drivetrain->clutch.GetClutchPosition() != 0) {
        const float frictionImpulse = totalFrictionTorque * kFixedDeltaTime;
        // Friction counts for no more than the impulse that would stop the wheel. The sum is
        // negated, and it stays 0 in neutral or when the clutch position is 0.
        wheelImpulse =
            -(roadTorqueImpulse + Clamp(totalRotationalInertia * angularVelocity, -frictionImpulse, frictionImpulse));
    }
    return forwardNormal * tire.Fx + rightNormal * tire.Fy * lateralForceMultiplier;
}

void Wheel::ApplyOverturningMoment() {
    if (tire.lateralTireStiffness == 0)
        return;
    // A side force of 3000 N at a stiffness of 150000 N/m shifts the contact by 0.02 m; under a
    // load of 4000 N that makes a moment of 80 N m.
    const float lateralTireDeflection = tire.Fy / tire.lateralTireStiffness;
    if (std::abs(lateralTireDeflection) <= kLeastDeflectionMetres)
        return;
    body->AddTorque(Owner().Forward() * -lateralTireDeflection * normalForce);
    // The shifted contact gives the forward force a lever too, which adds to the moment that force
    // feedback averages.
    tire.Mz += tire.Fx * lateralTireDeflection;
}

// A slip-based tyre has no grip at rest, so on a slope the wheel's share of the weight is cancelled by hand.
void Wheel::HoldParkedCar() {
    const float speed = Length(body->Velocity());
    if (speed > kSideHoldBelowMetresPerSecond)
        return;
    const auto shareOf = [this](float frontShare) { return IsFront(wheelPos) ? frontShare : 1 - frontShare; };
    const float split = cardynamics->frontRearWeightRepartition;
    // A split of 0 or 1 would leave one axle without any hold, so the weight is then shared
    // evenly.
    const float axleShare = split == 0 || split == 1 ? 0.5f : shareOf(split);
    // For 1200 kg, an even split and two wheels on the axle, this is the weight of 300 kg.
    const float weight = body->Mass() * axleShare / static_cast<float>(axleWheelsLength) * -Physics::kGravity.y;
    const float braking = speed < kBrakeHoldBelowMetresPerSecond ? std::max(brake, handbrake) : 0;

    // The direction blends from the tyre's own side axis to one based on the car as the brakes are
    // applied.
    const Vec3 side =
        braking == 0 ? rightNormal : right * (1 - braking) - Cross(Owner().Forward(), groundNormal) * braking;
    const float sideLimit = weight * ground.staticFriction * tire.m_gripMaterial * tire.sidewaysGripFactor;
    // `side.y` is 0 on level ground, so nothing is added there. On a slope the force is capped by
    // static friction, beyond which the car may slide.
    body->AddForceAtPosition(side * Clamp(weight * cos * side.y, -sideLimit, sideLimit), modelPosition);
    if (braking == 0)
        return;

    const float balance = cardynamics->frontRearBrakeBalance;
    const float brakeShare = balance > 0.1f && balance < 0.9f ? 1 : 2 * shareOf(balance) * brake;
    const float handbrakeShare = 2 * shareOf(cardynamics->frontRearHandBrakeBalance) * handbrake;
    const Vec3 ahead = Cross(Owner().Right(), groundNormal);
    const float hold =
        weight * ahead.y * tire.m_gripMaterial * tire.forwardGripFactor * std::max({brakeShare, handbrakeShare, 1.0f});
    body->AddForceAtPosition(ahead * Clamp(hold, -totalFrictionTorque, totalFrictionTorque) * braking, modelPosition);
}

void Wheel::MeasureSlip(const RaycastHit& hitDown) {
    const float longitunalSlipVelo = wheelTireVelo - wheelRoadVelo;
    const float lateralSlipVelo = Dot(wheelVelo, cardynamics->Owner().Right());
    slipVelo = std::hypot(longitunalSlipVelo, lateralSlipVelo);
    // Sideways slip barely counts for smoke: 10 m/s of it alone gives sqrt(0.001 * 10) = 0.1.
    slipVeloSmoke = std::sqrt(Square(longitunalSlipVelo) + kSidewaysSmokeShare * std::abs(lateralSlipVelo));

    if (cardynamics->skidmarks && !IsWet() && slipVelo > slipVeloThreshold) {
        // 7.5 m/s above the threshold gives 0.5.
        const float slipSkidAmount = (slipVelo - slipVeloThreshold) / kFullMarkMetresPerSecond;
        lastSkid = cardynamics->skidmarks->AddSkidMark(hitDown.point, hitDown.normal, slipSkidAmount, lastSkid);
    } else {
        // Forgets the last mark, so the next skid is not joined to one from before the break.
        lastSkid = -1;
    }
}

} // namespace fc
