#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

#include <vector>

namespace fc {

class Collider;
class DynamicObject;
class Intersection;
class Rigidbody;

/// What comes of the car touching things: damage, knocked-over props, red-light penalties and re-timed signals.
class CarDamage final : public Component {
public:
    /// `damagePercent` is the damage so far, as a fraction of `damageOfWreck`.
    void InitializeCarDamage(float damagePercent, float damageOfWreck, GameType type);
    /// Once a frame, with the speed in km/h.
    void CarDamageUpdate(float speed);

    /// 0..1; at 1 the car is a wreck.
    float GetDamage() const { return maxDamage > 0 ? damage / maxDamage : 0; }
    float GetMaxDamage() const { return maxDamage; }
    /// Repairs by that amount.
    void SetDamage(float newDamage);

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& trigger) override;

private:
    /// An object does damage once, until the car has driven clear.
    void AddDamage(GameObject& obj, float amount);
    void PlayHitSound() const;
    /// A street prop that the car has pushed hard enough falls over.
    void KnockOver(DynamicObject& prop, const Collision& collision);
    void Touch(const Collider& trigger);
    /// A car that crosses a stop line on red, coming from the signal's side, has run the light.
    void PassStopLine(const GameObject& trigger) const;
    void ApproachIntersection(const GameObject& trigger);

    Ref<Rigidbody> body;
    float damage = 0, maxDamage = 10000;
    /// Seconds until `hitObjects` may be forgotten.
    float damageTime = 0;
    std::vector<Ref<GameObject>> hitObjects;
    GameType gameType = GameType::Career;
    Ref<Intersection> lastIntersection;
};

} // namespace fc
