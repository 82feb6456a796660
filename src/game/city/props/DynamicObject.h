#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fc {

class Rigidbody;

FC_ENUM(DynamycObjectType, Generic, Toilet, LampPost, TrashContainer);

/// A piece of street furniture that stands still until a car pushes it hard enough, then falls, breaks and sounds.
/// The car does the touching and hitting (`CarDamage`); `DynamicObjectsManager` puts it back out of sight.
class DynamicObject final : public Component {
public:
    DynamycObjectType type = DynamycObjectType::Generic;
    /// km/h at which a car of 1500 kg knocks it over.
    float speed = 20;
    /// Hidden when it is hit: a lamp's glass, a lid.
    std::vector<Ref<GameObject>> objectToDisable;
    /// Shown where it stood when it is hit; optional.
    Ref<GameObject> particleSystemObject;

    /// The push that knocks it over, in newtons for one physics step; 1 until the prop wakes.
    float Force() const { return force; }
    bool WasHit() const { return wasHit; }
    bool IsKinematic() const;

    /// Makes it physical.
    void Touch();
    /// Breaks it; `carSpeed` in m/s.
    void Hit(float carSpeed);
    /// Stands it back up, whole, where it woke.
    void PutInPosition();
    void EnableDisableObjects(bool enabled);
    void EnableDisableParticles(bool enabled);
    void PlaySound(float carSpeed);

    void OnCreate() override;

private:
    Ref<Rigidbody> objRigidbody;
    Vec3 originalPosition, originalParticlePosition;
    Quat originalRotation, originalParticleRotation;
    float force = 1;
    bool wasHit = false;
};

} // namespace fc
