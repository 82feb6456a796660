/*
 * Adds a rider and a reaction to being hit to what RoadVehicle already does. Each Initialize finds
 * the front wheel and seats a freshly picked rider. HandleCollision raises a penalty, saves the
 * look of the rider's renderers in `renderers` and sets `disableTime`; FixedUpdate waits for that
 * time and then has EndSeeThrough put the look back. The states Dying and Dead stop both moving
 * and reacting to hits.
 */
#include "game/traffic/TwoWheelVehicle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/career/MissionManager.h"
#include "game/core/GameLayers.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/traffic/RaycastWheelSimple.h"

namespace fc {
namespace {

/// A slow push along the way of travel is forgiven.
constexpr float kPushSpeed = 5;
constexpr float kPushDegrees = 10;

// One cached material serves all riders, so the alpha goes on each renderer's tint; changing it
// here would change them all.
const std::shared_ptr<Material>& SeeThroughMaterial() {
    static const auto material = Resources::Cached<Material>("RiderSeeThrough", [] {
        Material see("RiderSeeThrough", Shader::Lit, Blend::Alpha);
        return see;
    });
    return material;
}

} // namespace

void TwoWheelVehicle::Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) {
    RoadVehicle::Initialize(firstWaypoint, isNight, isRaining, quality);
    // Cleared first, so that a repeated Initialize cannot keep an old wheel. If no owner's name
    // contains "Front", it stays null and Drive leaves the wheel unturned.
    wheelFront = nullptr;
    for (const Ref<RaycastWheelSimple>& wheel : wheelsScript) {
        if (wheel && wheel->Owner().Name().find("Front") != std::string::npos) {
            wheelFront = wheel;
            break;
        }
    }
    if (shadowTransform)
        shadowTransform->SetActive(true);
    InstantiateRagdoll(nullptr, nullptr);
}

void TwoWheelVehicle::InstantiateRagdoll(GameObject*, GameObject*) {
    if (newRagdollObject)
        Destroy(newRagdollObject);
    // The saved looks belong to the rider being replaced, so they are dropped and not put back.
    // With the time at zero, the next hit saves the new rider's look.
    renderers.clear();
    disableTime = 0;
    if (manInCar.empty() || !ragdollHolder)
        return;
    GameObject& rider = Instantiate(Random().Pick(manInCar), ragdollHolder);
    rider.SetLocalPosition({});
    rider.SetLocalRotation({1, 0, 0, 0});
    newRagdollObject = rider;
    ragdoll = rider.GetComponent<ManScriptRagdoll>();
    if (ragdoll) {
        ragdoll->PutMaterialOnCharacter({});
        ragdoll->DeactivateMan();
    }
}

bool TwoWheelVehicle::Move() {
    if (vehicleState == VehicleState::Dying || vehicleState == VehicleState::Dead)
        return false;
    return RoadVehicle::Move();
}

void TwoWheelVehicle::Drive(float acc) {
    RoadVehicle::Drive(acc);
    if (wheelFront) {
        GameObject& wheel = wheelFront->Owner();
        const Vec3 euler = wheel.LocalEulerAngles();
        wheel.SetLocalEulerAngles({euler.x, euler.y, -steerAngle / 3});
    }
}

void TwoWheelVehicle::RemoveBot() {
    RoadVehicle::RemoveBot();
    // Comes before the rider is destroyed, while its renderers can still be given back their own
    // materials.
    EndSeeThrough();
    renderers.clear();
    if (newRagdollObject)
        Destroy(newRagdollObject);
    newRagdollObject = nullptr;
}

void TwoWheelVehicle::OnDestroy() {
    renderers.clear();
    RoadVehicle::OnDestroy();
}

// Setting Dead makes Move return false and HandleCollision ignore further hits; clearing both
// velocities stops the body where it is.
void TwoWheelVehicle::RemoveManToPrepareRagdoll() {
    vehicleState = VehicleState::Dead;
    if (rigidbodyBot) {
        rigidbodyBot->SetVelocity({});
        rigidbodyBot->SetAngularVelocity({});
    }
}

void TwoWheelVehicle::HandleCollision(const Collision& collision) {
    if (vehicleState == VehicleState::Dying || vehicleState == VehicleState::Dead)
        return;
    if (collision.collider.Layer() != GameLayers::carExteriorLayer)
        return;
    const Vec3 push = collision.rigidbody ? collision.rigidbody->Velocity() : Vec3{};
    const float angle = Length(push) > 0 ? Angle(Owner().Forward(), push) : 0;
    // A push at speed 4 and 6 degrees off the nose, or 175 degrees, is forgiven; at 90 degrees, or
    // at speed 5, it counts. Without a rigidbody the push is zero and the angle 0, so it is
    // forgiven too.
    if (Length(push) < kPushSpeed && (angle <= kPushDegrees || angle >= 180 - kPushDegrees))
        return;
    MissionManager::TriggerPenaltyEvent(PenaltyReason::HitMotorcycle);
    // Only the first hit saves the look. Saving again while see-through would record the
    // see-through materials as the rider's own.
    if (disableTime == 0 && ragdollHolder) {
        for (MeshRenderer* renderer : ragdollHolder->GetComponentsInChildren<MeshRenderer>()) {
            SeeThrough& entry = renderers.emplace_back(SeeThrough{renderer, renderer->sharedMaterials, renderer->tint});
            const bool plain = std::ranges::all_of(renderer->sharedMaterials, [](const auto& material) {
                return !material || material->blend == Blend::Opaque;
            });
            if (plain) {
                // Every slot is replaced, three for three; an empty list counts as plain and gets
                // one slot.
                renderer->sharedMaterials.assign(std::max<std::size_t>(1, renderer->sharedMaterials.size()),
                                                 SeeThroughMaterial());
                renderer->tint = renderer->tint.WithAlpha(kSeeThroughAlpha);
            } else {
                // A renderer with any material that is not opaque is switched off instead, and its
                // materials stay untouched.
                entry.hidden = true;
                renderer->SetEnabled(false);
            }
        }
    }
    // Each counted hit moves the end: hits at 10.0 and 11.0 keep the rider see-through until 13.0.
    disableTime = Time::PreciseNow() + kSeeThroughSeconds;
}

void TwoWheelVehicle::FixedUpdate() {
    if (disableTime > 0 && Time::PreciseNow() > disableTime)
        EndSeeThrough();
}

void TwoWheelVehicle::EndSeeThrough() {
    for (SeeThrough& entry : renderers) {
        if (!entry.renderer)
            continue;
        entry.renderer->SetEnabled(true);
        if (!entry.hidden) {
            entry.renderer->sharedMaterials = entry.materials;
            entry.renderer->tint = entry.tint;
        }
    }
    renderers.clear();
    disableTime = 0;
}

} // namespace fc
