#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"
#include "game/people/CharacterCategory.h"
#include "game/people/ManState.h"
#include "game/people/SoundList.h"
#include "game/traffic/GenericTrafficObjectInterface.h"

#include <memory>
#include <vector>

namespace fc {

class Collider;
class Material;
class MeshRenderer;
class Rigidbody;
class SkinnedMeshRenderer;
class SoundMan;
class WaypointPeople;

/// A pedestrian. The people spawner places him on a pavement waypoint, steps him once a physics step with Move and
/// hands him the next waypoint when Move asks for one. He waits at crossings while they are not green, sidesteps
/// obstacles and other people, chats, and turns see-through for a moment when the player's car bumps him.
class GenericMan : public Component, public GenericTrafficObjectInterface {
public:
    /// A waypoint counts as reached within this squared distance, in square metres.
    static constexpr float distanceToChangeWaypoint = 3;
    /// How long a bump leaves a person see-through, in seconds.
    static constexpr float kSeeThroughSeconds = 2;

    void ChangeWaypoint(Waypoint* newTarget) override;
    void Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    virtual void StopMan();
    virtual void GotToTrafficLightSpot(float speed);
    /// True when the crossing has turned green.
    virtual bool StayAtTrafficLight();
    /// True when the target is a crossing start reached from ordinary pavement, which is not walked to.
    virtual bool FreeWalk(float speed);
    /// Turns towards the point, or along the sidestep while there is one; `lookAtSpeed` is a rate per second.
    virtual void LookAtTargetFunction(Vec3 tar, float lookAtSpeed);
    virtual void HandleCollision(const Collision& collision);
    virtual void HandleCollisionEnd(const Collision&) {}
    virtual void ProximityEnter(Collider& other);
    virtual void ProximityExit(Collider& other);
    virtual void ProximityStay(Collider& other);
    /// Parks him: his object goes back to its pool.
    virtual void RemoveMan();
    /// A ragdoll has taken his place.
    virtual void RemoveManToPrepareRagdoll();

    void InitializeSoundList(const std::vector<SoundList>& list);
    /// Makes every renderer under the container see-through, or hides it.
    void DisableRenderers(GameObject& container);
    /// +1 or -1: turning by a positive multiple of it turns away from the position.
    float GetTheSide(Vec3 pos) const;

    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    void OnCollisionEnter(const Collision& collision) final;
    void OnCollisionExit(const Collision& collision) final;
    void FixedUpdate() override;

    // Set by the template.

    CharacterCategory characterCategory = CharacterCategory::EuropeanMan;
    /// How many body materials the category has.
    int materialNumber = 1;
    /// The child with the body's colliders, among them a capsule.
    Ref<GameObject> characterBodyColliders;
    std::vector<Ref<SkinnedMeshRenderer>> characterMeshes;

    // State.

    ManState CharacterState = ManState::FreeWalk;
    /// Counts his placements by the spawner. A pooled body can be parked and placed elsewhere within one frame, so
    /// whoever holds on to him for one placement (a ride's marker) tells the two apart by this.
    int placement = 0;
    Ref<WaypointPeople> target, prevTarget;
    float currentDistance = 0, oldDistance = 1000;
    /// Horizontal; the sidestep overrides the heading while it is not zero.
    Vec3 directionMan{}, avoidingDirectionMan{};
    /// Handed to the walking animation, or the rider's push.
    float speed = 0.5f;
    Ref<Rigidbody> rigidbodyMan;
    /// He stands on the crossing's waiting spot.
    bool trafficLightsReach = false;
    /// Degrees, positive to the right: the smoothed turn and the last raw one.
    float newAngle = 0, angle = 0;
    std::shared_ptr<Material> characterMaterial, hairMaterial;
    Ref<SoundMan> soundMan;
    float elapsedTimeToTalkRandom = 0, timeToTalkRandom = 3;
    std::vector<Ref<MeshRenderer>> renderers;
    /// The engine time at which see-through ends; 0 while he is not see-through.
    float disableTime = 0;

protected:
    /// The reach test: true within `distanceToChangeWaypoint`.
    bool ReachedTarget();
    void TalkOnStreet();
    /// Obstacles that a person steps round.
    static bool IsObstacle(int layer);
    /// The person's own colliders report their own triggers too; those are not obstacles.
    bool IsOwn(const Collider& other) const;
    Vec3 FlatForward() const;
    static Vec3 Turned(Vec3 direction, float degrees);
    void DressBody();
    void EndSeeThrough();
};

} // namespace fc
