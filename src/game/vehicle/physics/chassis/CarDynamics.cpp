/*
 * Hands the axles' settings to their wheels at initialization, then derives figures for the whole
 * car in each fixed step. The step reads load, compression and aligning moment from the wheels,
 * and gives back anti-roll forces, speed, load split and `factor`, which the wheels use in their
 * own step. Axles must have built its wheel lists first, and InitializeCarDynamics must precede
 * the step because it sets the body, the axles and the marker.
 */
#include "game/vehicle/physics/chassis/CarDynamics.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/chassis/Axles.h"
#include "game/vehicle/physics/chassis/Wheel.h"

namespace fc {
namespace {

constexpr int kIdealSlipTableSize = 20;
/// The bars stiffen with speed while the body rolls faster than this.
constexpr float kBriskRollRadiansPerSecond = 0.3f;
constexpr float kAntiRollBoost = 4;
constexpr float kFullAntiRollBoostMetresPerSecond = 200;
constexpr float kLeastRearFactor = 0.25f;

// A mean, not a sum, so an axle that lacks a wheel still compares fairly with a full one. An empty
// axle carries 0.
float MeanLoad(const Axle& axle) {
    float sum = 0;
    for (const Wheel* wheel : axle.wheels)
        sum += wheel->normalForce;
    return axle.wheels.empty() ? 0 : sum / static_cast<float>(axle.wheels.size());
}

void DriveAntiRollBar(const Axle& axle, float multiplier) {
    if (!axle.leftWheel || !axle.rightWheel)
        return;
    // The more compressed side gets the positive force: 0.05 m left and 0.03 m right at 10000 N/m
    // give 200 N on the left and -200 N on the right.
    const float force =
        (axle.leftWheel->compression - axle.rightWheel->compression) * axle.antiRollBarRate * multiplier;
    axle.leftWheel->antiRollBarForce = force;
    axle.rightWheel->antiRollBarForce = -force;
}

/// An axle with half of the balance or more brakes with its full torque.
void ShareBrakes(const Axle& axle, float brakeShare, float handbrakeShare) {
    for (Wheel* wheel : axle.wheels) {
        // At a balance of 0.65 the front gets min(1.3, 1), its full torque, and the rear 0.7 of
        // its own, so 1500 N m becomes 1050.
        wheel->brakeFrictionTorque = std::min(2 * brakeShare, 1.0f) * axle.brakeFrictionTorque;
        wheel->handbrakeFrictionTorque = std::min(2 * handbrakeShare, 1.0f) * axle.handbrakeFrictionTorque;
    }
}

bool FitTires(const Axle& axle) {
    bool tiresFound = true;
    // The wheels of an axle look up the same family, so the last result stands for all of them. An
    // axle without wheels counts as found.
    for (Wheel* wheel : axle.wheels)
        tiresFound = CarDynamics::LoadTiresData(*wheel, axle.tires);
    return tiresFound;
}

} // namespace

void CarDynamics::InitializeCarDynamics(GameObject* marker, Axles& carAxles) {
    body = Owner().Require<Rigidbody>();
    axles = carAxles;
    centerOfMass = marker;
    // This scales the tensor the body has now, so a second call would apply the factor again.
    body->SetInertiaTensor(body->InertiaTensor() * inertiaFactor);
    SetCenterOfMass(std::nullopt);
    SetWheelsParams();
    SetBrakes();
    SetTiresType();
}

void CarDynamics::SetCenterOfMass(std::optional<Vec3> COGPosition) {
    // The marker is created where the body's centre already is, so without a given position the
    // centre does not move.
    if (!centerOfMass)
        centerOfMass = Owner().CreateChild("COG", body->CenterOfMass());
    if (COGPosition)
        centerOfMass->SetLocalPosition(*COGPosition);
    body->SetCenterOfMass(centerOfMass->LocalPosition());
}

void CarDynamics::SetWheelsParams() {
    const std::vector<Axle*> all = axles->AllAxles();
    for (const Axle* axle : all) {
        for (Wheel* wheel : axle->wheels) {
            wheel->tire.sidewaysGripFactor = axle->sidewaysGripFactor;
            wheel->tire.forwardGripFactor = axle->forwardGripFactor;
            wheel->suspension = axle->suspension;
            wheel->pressure = axle->tiresPressure;
            wheel->optimalPressure = axle->optimalTiresPressure;
            wheel->SetTireStiffness();
            // Rear wheels with a lock of their own steer against the front.
            wheel->maxSteeringAngle = axle == &axles->rearAxle ? -axle->maxSteeringAngle : axle->maxSteeringAngle;
            wheel->axleWheelsLength = static_cast<int>(axle->wheels.size());
            wheel->axlesNumber = static_cast<int>(all.size());
            // Mirrors the camber, so that one setting leans both wheels alike: 2 degrees become 2
            // on the left and -2 on the right.
            const float side = wheel == axle->rightWheel ? -1.0f : 1.0f;
            wheel->camber = side * axle->camber;
            wheel->deltaCamber = side * axle->deltaCamber;
        }
    }
}

void CarDynamics::SetBrakes() {
    // Clamped in place before use, because the rear takes 1 minus the balance and must not get a
    // negative torque.
    frontRearBrakeBalance = Clamp01(frontRearBrakeBalance);
    frontRearHandBrakeBalance = Clamp01(frontRearHandBrakeBalance);
    ShareBrakes(axles->frontAxle, frontRearBrakeBalance, frontRearHandBrakeBalance);
    ShareBrakes(axles->rearAxle, 1 - frontRearBrakeBalance, 1 - frontRearHandBrakeBalance);
    // The balance concerns only front and rear; further axles brake with their full torque.
    for (const Axle& axle : axles->otherAxles)
        ShareBrakes(axle, 1, 1);
}

void CarDynamics::SetTiresType() {
    const auto fit = [this](const Axle& axle, const std::string& name, bool announce) {
        if (!FitTires(axle))
            Log::Warning("Velkor: Tires \"{}\" not found. Using standard tires data on {} ({})", EnumName(axle.tires),
                         name, Owner().Name());
        else if (announce)
            Log::Info("Velkor: Tires \"{}\" loaded on {} ({})", EnumName(axle.tires), name, Owner().Name());
    };
    fit(axles->frontAxle, "front axle", false);
    fit(axles->rearAxle, "rear axle", true);
    for (std::size_t i = 0; i < axles->otherAxles.size(); ++i)
        fit(axles->otherAxles[i], "other axle" + std::to_string(i + 1), true);
}

bool CarDynamics::LoadTiresData(Wheel& w, Tires tires) {
    const TireParameters* family = TireParameters::Find(tires);
    if (family)
        w.tire.coefficients = *family;
    // Runs even when the family is not found, so the ideal slip values match whichever
    // coefficients the wheel holds.
    w.tire.CalculateIdealSlipRatioIdealSlipAngle(kIdealSlipTableSize);
    return family != nullptr;
}

float CarDynamics::RoundTo(float value, int precision) {
    const float scale = std::pow(10.0f, static_cast<float>(std::max(precision, 0)));
    // In the default rounding mode, 0.625 to two decimals becomes 62.5, then 62, then 0.62.
    return std::nearbyint(value * scale) / scale;
}

void CarDynamics::CarDynamicsFixedUpdate() {
    // Repeated in each step so that a marker moved at run time takes the centre of mass with it.
    body->SetCenterOfMass(centerOfMass->LocalPosition());
    // Must be set before UpdateAntiRollBars, which scales with it.
    velo = std::abs(Dot(body->Velocity(), Owner().Forward()));
    UpdateAntiRollBars();
    UpdateLoadSplit();
    UpdateForceFeedback();
}

void CarDynamics::UpdateAntiRollBars() {
    const bool rolling = std::abs(Dot(body->AngularVelocity(), Owner().Forward())) > kBriskRollRadiansPerSecond;
    // At 50 m/s and a brisk roll this is 1 + 4 * 0.25 = 2; from 200 m/s on it stays at 5.
    const float antiRollMultiplier =
        rolling ? 1 + kAntiRollBoost * Clamp01(velo / kFullAntiRollBoostMetresPerSecond) : 1;
    DriveAntiRollBar(axles->frontAxle, antiRollMultiplier);
    DriveAntiRollBar(axles->rearAxle, antiRollMultiplier);
    for (const Axle& axle : axles->otherAxles)
        DriveAntiRollBar(axle, 1);
}

void CarDynamics::UpdateLoadSplit() {
    const float normalForceF = MeanLoad(axles->frontAxle), normalForceR = MeanLoad(axles->rearAxle);
    // With no load on either axle the last split is kept, which also avoids dividing zero by zero.
    if (normalForceF + normalForceR != 0)
        frontRearWeightRepartition = RoundTo(normalForceF / (normalForceF + normalForceR), 2);

    const float zlocalPosition = centerOfMass->LocalPosition().z;
    if (normalForceR != 0)
        factor1 = normalForceF / normalForceR;
    if (zlocalPosition != 1)
        factor2 = (1 + zlocalPosition) / (1 - zlocalPosition);
    // Takes the expected ratio a quarter of the way towards 1. With the marker at z = 0 it is 1,
    // so mean loads of 4000 N front and 5000 N rear give a measured 0.8, a gap of 0.2 and a factor
    // of 0.8. A gap in either direction lowers the factor.
    const float factor3 = factor2 + 0.25f * (1 - factor2);
    const float deltaFactor = std::abs(factor1 - factor3);
    factor = Clamp(factor3 - deltaFactor, kLeastRearFactor, 1);
}

void CarDynamics::UpdateForceFeedback() {
    float sum = 0, steered = 0;
    for (const Wheel* wheel : axles->allWheels) {
        // The same condition by which Wheel asks its tyre for an aligning moment. If it holds for
        // no wheel, the result is 0.
        if (enableForceFeedback && wheel->maxSteeringAngle != 0) {
            sum += wheel->tire.Mz;
            ++steered;
        }
    }
    forceFeedback = steered > 0 ? sum / steered : 0;
}

} // namespace fc
