/*
 * Turns the car's collisions and trigger contacts into game effects. Solid hits are sorted by
 * layer into damage, sound and toppled props, and then reported to the level; triggers lead to
 * prop touches, red-light penalties and signal timing. `hitObjects` and `damageTime` are shared
 * between the collision path, which fills them, and the frame update, which empties them, so that
 * one long contact is charged once. `InitializeCarDamage` has to run first, because the handlers
 * use the body that it looks up.
 */
#include "game/vehicle/physics/wear/CarDamage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/career/MissionManager.h"
#include "game/city/level/LevelManager.h"
#include "game/city/props/DynamicObject.h"
#include "game/city/props/DynamicObjectsManager.h"
#include "game/city/signals/Intersection.h"
#include "game/city/signals/IntersectionTriggerColor.h"
#include "game/city/signals/IntersectionTriggerSyncronize.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {
namespace {

// Damage is mass times closing speed times this: a 1500 kg car meeting a wall at 10 m/s takes 1500
// * 10 * 0.001 = 15 points.
constexpr float kDamagePerMomentum = 0.001f;
constexpr float kHitDebounceSeconds = 0.5f;
constexpr float kDrivenClearAboveKmh = 5;
constexpr float kLoudHitFromMetresPerSecond = 7;
constexpr float kSameApproachWithinMetres = 50;

} // namespace

void CarDamage::InitializeCarDamage(float damagePercent, float damageOfWreck, GameType type) {
    body = Owner().Require<Rigidbody>();
    maxDamage = damageOfWreck;
    // Turns the fraction into points, so `maxDamage` must be set before this line.
    damage = damagePercent * maxDamage;
    gameType = type;
}

void CarDamage::CarDamageUpdate(float speed) {
    damageTime -= Time::DeltaTime();
    // Both conditions must hold. A car that leans on a wall below 5 km/h keeps the wall in the
    // list however long it stays, and so takes no second hit from it.
    if (speed > kDrivenClearAboveKmh && damageTime < 0)
        hitObjects.clear();
}

void CarDamage::SetDamage(float newDamage) {
    // The argument is the amount to take off, not the new level: 300 less 500 gives 0.
    damage = std::max(damage - newDamage, 0.0f);
}

// The mass that counts is the other body's for props and bots, and the car's own for static
// scenery. Other layers do no damage but still reach the `CarHit` call at the end, whereas a prop
// or bot without a rigid body returns before it.
void CarDamage::OnCollisionEnter(const Collision& collision) {
    GameObject& other = collision.gameObject;
    const float damagePerKilogram = Length(collision.relativeVelocity) * kDamagePerMomentum;
    switch (other.Layer()) {
        case GameLayers::propsDynamicLayer: {
            auto* prop = other.GetComponent<DynamicObject>();
            if (!prop || !collision.rigidbody)
                return;
            KnockOver(*prop, collision);
            AddDamage(other, collision.rigidbody->Mass() * damagePerKilogram);
            break;
        }
        case GameLayers::propsStaticLayer:
        case GameLayers::buildingCollidersLayer:
            PlayHitSound();
            AddDamage(other, body->Mass() * damagePerKilogram);
            break;
        case GameLayers::botsLayer:
            if (!collision.rigidbody)
                return;
            PlayHitSound();
            AddDamage(other, collision.rigidbody->Mass() * damagePerKilogram);
            break;
    }
    // Held speed would drive the car on into whatever it met.
    if (LevelManager* level = LevelManager::Instance())
        level->CarHit();
}

void CarDamage::KnockOver(DynamicObject& prop, const Collision& collision) {
    // A prop falls once; later contacts neither register it again nor push the car back.
    if (prop.WasHit() || prop.IsKinematic())
        return;
    if (LevelManager* level = LevelManager::Instance(); level && level->dynamicObjectsManager)
        level->dynamicObjectsManager->AddObject(prop);
    prop.Hit(Length(body->Velocity()));
    // The car gives up the momentum that threw the prop over.
    body->AddForce(Normalized(collision.relativeVelocity) * prop.Force());
}

void CarDamage::AddDamage(GameObject& obj, float amount) {
    // Compares addresses, so two props of the same kind count as two hits.
    if (std::ranges::any_of(hitObjects, [&](const GameObject* hit) { return hit == &obj; }))
        return;
    damage = std::min(damage + amount, maxDamage);
    hitObjects.emplace_back(obj);
    // Each new object restarts the wait for the whole list, not just for itself.
    damageTime = kHitDebounceSeconds;
}

void CarDamage::PlayHitSound() const {
    const bool loud = Length(body->Velocity()) >= kLoudHitFromMetresPerSecond;
    if (GameManager* game = GameManager::Instance())
        game->SoundLoader().AddFxSound(loud ? SoundNames::CarHitSoundHighSpeed : SoundNames::CarHitSoundLowSpeed);
}

void CarDamage::OnTriggerEnter(Collider& trigger) {
    if (trigger.Layer() == GameLayers::propsDynamicLayer)
        Touch(trigger);
    // Props react in every mode, but the penalties and signal timing below are left out of
    // multiplayer.
    if (gameType == GameType::Multiplayer)
        return;
    if (trigger.Layer() == GameLayers::trafficLights)
        PassStopLine(trigger.Owner());
    if (trigger.Layer() == GameLayers::waterLayer)
        ApproachIntersection(trigger.Owner());
}

void CarDamage::PassStopLine(const GameObject& trigger) const {
    const auto* signal = trigger.GetComponent<IntersectionTriggerColor>();
    // The first child marks one side of the line, so a trigger without children cannot tell the
    // direction and gives no penalty.
    if (!signal || !signal->isRed || trigger.ChildCount() == 0)
        return;
    const Vec3 car = Owner().Position();
    // The car must be nearer to the child than to the trigger itself: at 6 m from the trigger and
    // 4 m from the child it is penalised, the other way round it is not.
    if (Distance(car, trigger.Position()) > Distance(car, trigger.Child(0).Position()))
        MissionManager::TriggerPenaltyEvent(PenaltyReason::TrafficLights);
}

void CarDamage::Touch(const Collider& trigger) {
    // The prop sits on the body that the trigger belongs to; a trigger on that layer without one is a scene fault.
    const Rigidbody* propBody = trigger.AttachedRigidbody();
    auto* prop = propBody ? propBody->Owner().GetComponent<DynamicObject>() : nullptr;
    if (!prop) {
        Log::Error("No street prop for the trigger {}", trigger.Owner().Name());
        return;
    }
    // Mass times speed over the step is the force that would stop the car within one physics step.
    // With a step of 0.02 s, a 1000 kg car at 2 m/s can overcome a prop force of up to 100000 N.
    if (!prop->WasHit() && prop->Force() <= body->Mass() * Length(body->Velocity()) / kFixedDeltaTime)
        prop->Touch();
}

void CarDamage::ApproachIntersection(const GameObject& trigger) {
    auto* approach = trigger.GetComponent<IntersectionTriggerSyncronize>();
    if (!approach || !approach->intersection)
        return;
    // Several triggers may name the same intersection, and within 50 m of it they count as one
    // approach. The equality test comes first: it proves that `lastIntersection` is set before it
    // is dereferenced.
    const bool stillThere =
        approach->intersection == lastIntersection &&
        Distance(Owner().Position(), lastIntersection->Owner().Position()) <= kSameApproachWithinMetres;
    if (stillThere)
        return;
    lastIntersection = approach->intersection;
    const LevelManager* level = LevelManager::Instance();
    // Without a level the argument is false, as it is outside a mission.
    approach->SetSemaphor(level && level->InMission());
}

} // namespace fc
