/*
 * Rides a physics body on two ray-cast wheels in place of the walk. Each Move turns the wheels by
 * the speed reached, then runs the base state machine, whose virtual calls come back here to push
 * and steer. A collision with a vehicle swaps the ray wheels for plain colliders and lets the body
 * tip over; Initialize puts it upright again for the next placement.
 */
#include "game/people/SegwayMan.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/people/SoundMan.h"
#include "game/traffic/RaycastWheelSimple.h"

namespace fc {
namespace {

constexpr float kRidingSpeed = 1;
constexpr float kTurningFromMetresPerSecond = 0.1f;

} // namespace

void SegwayMan::Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) {
    GenericMan::Initialize(waypointTarget, isNight, isRaining, quality);
    speed = kRidingSpeed;
    // A rider taken again from the pool rides again, wherever the last one stopped.
    acceleration = 1;
    if (rigidbodyMan) {
        rigidbodyMan->SetKinematic(false);
        // With tilt locked about x and z the rider can still turn about y, which steering needs.
        rigidbodyMan->FreezeRotation({.x = true, .z = true});
        // Speed left from the last placement would otherwise carry over.
        rigidbodyMan->SetVelocity({});
        rigidbodyMan->SetAngularVelocity({});
    }
    ActivateWheelsColliders(false);
    if (ragdollHolder)
        ragdollHolder->SetActive(true);
    wheelScripts.clear();
    for (GameObject* wheel : wheels)
        if (RaycastWheelSimple* script = wheel ? wheel->GetComponent<RaycastWheelSimple>() : nullptr)
            wheelScripts.emplace_back(script);
    const float mass = rigidbodyMan ? rigidbodyMan->Mass() : 0;
    // Each wheel's spring gets half the body's weight, which suits two wheels: at 80 kg and
    // gravity -9.81 that is 392.4.
    for (RaycastWheelSimple* script : wheelScripts)
        script->spring = mass * -0.5f * Physics::kGravity.y;
    // TurnWheels divides by this, so a body without wheels gets 1 instead of 0.
    circumference = wheelScripts.empty() ? 1 : kTwoPi * wheelScripts.front()->radius;
    myTransform = Owner();
}

bool SegwayMan::Move() {
    if (soundMan)
        soundMan->UpdateSounds();
    // Comes before the base's Move because both write `angle`: here it is the wheels' turn for the
    // step, afterwards the heading's.
    TurnWheels();
    return GenericMan::Move();
}

void SegwayMan::TurnWheels() {
    if (!rigidbodyMan)
        return;
    const Vec3 velocity = rigidbodyMan->Velocity();
    speed1 = Length(velocity);
    // Below 0.1 m/s the last sign is kept, since jitter at a standstill would flip the rolling
    // direction.
    if (speed1 >= kTurningFromMetresPerSecond)
        signVelocity = Dot(velocity, Owner().Forward()) >= 0 ? 1.0f : -1.0f;
    // Distance over circumference, in degrees: 0.02 s at 1 m/s on a 1.25 m wheel gives 5.76.
    angle = Time::DeltaTime() * speed1 * signVelocity / circumference * 360;
    steerAngle *= signVelocity;
    currentAngle = std::fmod(currentAngle + angle, 360.0f);
    oldSteer += (steerAngle - oldSteer) * Clamp(2 * Time::DeltaTime(), 0, 1);
    for (RaycastWheelSimple* wheel : wheelScripts)
        if (wheel && wheel->IsEnabled())
            wheel->GetGround(currentAngle, oldSteer);
}

void SegwayMan::Push(float factor) {
    if (!rigidbodyMan)
        return;
    const Vec3 forward = Owner().Forward();
    // The push is level, so a tilted body is not driven into the ground or off it. It is an
    // impulse for each call, not scaled by the step's length.
    rigidbodyMan->AddForce(Vec3{forward.x, 0, forward.z} * maxTorque * factor, ForceMode::Impulse);
}

bool SegwayMan::FreeWalk(float value) {
    // Throttle comes from `acceleration`, not from the argument; StopMan sets it to 0 and
    // Initialize back to 1.
    Push(acceleration);
    return GenericMan::FreeWalk(value);
}

void SegwayMan::GotToTrafficLightSpot(float value) {
    Push(value);
}

void SegwayMan::StopMan() {
    GenericMan::StopMan();
    acceleration = 0;
}

void SegwayMan::LookAtTargetFunction(Vec3 tar, float lookAtSpeed) {
    GenericMan::LookAtTargetFunction(tar, lookAtSpeed);
    // A rider who is almost still keeps his facing, though the base has already updated newAngle.
    if (!rigidbodyMan || Length(rigidbodyMan->Velocity()) <= kTurningFromMetresPerSecond)
        return;
    const Vec3 forward = Owner().Forward();
    const Vec3 look{directionMan.x - forward.x, directionMan.y, directionMan.z - forward.z};
    // The difference vanishes when the heading already matches, and a zero vector gives
    // LookRotation no direction.
    if (SqrLength(Flat(look)) < 1e-8f)
        return;
    const Quat wanted = LookRotation(Flat(look));
    Owner().SetRotation(Slerp(Owner().Rotation(), wanted, Clamp(Time::DeltaTime() * rotationSpeed, 0, 1)));
}

// Foot collider and wheel rays work together, and the wheel boxes replace both. Switching back to
// false does not lock the tilt again; Initialize does that itself.
void SegwayMan::ActivateWheelsColliders(bool val) {
    if (footCollider)
        footCollider->SetActive(!val);
    for (GameObject* wheel : wheels) {
        if (!wheel)
            continue;
        if (auto* box = wheel->GetComponent<BoxCollider>()) {
            box->SetEnabled(val);
            if (!val)
                box->SetCenter({0, wheel->LocalPosition().y, 0});
        }
        if (auto* ray = wheel->GetComponent<RaycastWheelSimple>())
            ray->SetEnabled(!val);
    }
    // Riding, it stays upright; knocked, it tips as it will.
    if (val && rigidbodyMan)
        rigidbodyMan->FreezeRotation({});
}

void SegwayMan::HandleCollision(const Collision& collision) {
    const int layer = collision.gameObject.Layer();
    if (layer != GameLayers::botsLayer && layer != GameLayers::carExteriorLayer)
        return;
    ActivateWheelsColliders(true);
    if (layer == GameLayers::carExteriorLayer && ragdollHolder) {
        // Fading is done once; a further bump just moves the end. Bumps at 10 s and 11 s end the
        // effect at 13 s, not 12.
        if (disableTime == 0)
            DisableRenderers(*ragdollHolder);
        disableTime = Time::Now() + kSeeThroughSeconds;
    }
}

void SegwayMan::RemoveManToPrepareRagdoll() {
    GenericMan::RemoveManToPrepareRagdoll();
    // Hides the rider's own body, since a ragdoll now stands in for it; Initialize shows it again.
    if (ragdollHolder)
        ragdollHolder->SetActive(false);
}

} // namespace fc
