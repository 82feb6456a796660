#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Layers.h"
#include "game/people/WalkMan.h"
#include "game/vehicle/view/CarDoor.h"

#include <optional>

namespace fc {

class BoxCollider;
class CapsuleCollider;
class IKController;
struct PhysicMaterial;

/// A pedestrian who can be a ride client: he waits at the kerb facing the car and waves, walks round obstacles to the
/// nearest door, lines up with it, gets in and sits by animation, and gets out again at the destination.
class CabMan : public WalkMan {
public:
    void Initialize(Waypoint* waypointTarget, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    void HandleCollision(const Collision& collision) override;
    void HandleCollisionEnd(const Collision& collision) override;
    void ProximityEnter(Collider& other) override;
    void ProximityStay(Collider& other) override;
    void ProximityExit(Collider& other) override;

    /// He becomes a waiting client, frozen on the spot and facing the car.
    void CallCab(GameObject& carTransform);
    /// His marker has gone: he walks on.
    void StopWaitingForCab();
    /// Puts him on the chosen door's trigger, at his own height.
    void GetInCab();
    void ActivateUmbrella(bool val);
    void PrepareManForRain(bool raining);
    /// A second after he sits, his seat pose is squared up.
    void SetManRotation();
    void GetOuOfCab();
    void StopUpdateIk();
    /// His hand has let go of the door.
    void ReleaseDoorHandle();

    /// Null until a door is chosen.
    const CarDoor* ChosenDoor() const { return getInDoor ? &*getInDoor : nullptr; }

    // Set by the template.

    /// His collision shapes while he walks; the first has the box whose friction changes.
    std::vector<Ref<GameObject>> characterColliders;
    Ref<GameObject> umbrella, umbrellaParent;
    /// The canopy's atlas: four cells across and two down, row by row.
    std::vector<Color> umbrellaColors;

    // State.

    std::shared_ptr<PhysicMaterial> physicMaterial;
    Ref<CapsuleCollider> bodyCollider;
    std::optional<CarDoor> getInDoor;
    std::vector<CarDoor> carDoors;
    Ref<GameObject> car;
    Ref<GameObject> currentParent;
    LayerMask layerMaskForRaycast = 0;
    Ref<IKController> ikController;
    float transformYOriginalPosition = 0;
    float elapsedTimeToTalkRandomInCab = 0, timeToTalkRandomInCab = 10;
    bool isRaining = false;
    bool printState = false;
    ManState oldState = ManState::FreeWalk;
    /// A new client waves at once, then every `timeToWaitCab` seconds.
    float elapsedTimeToWait = 10, timeToWaitCab = 10;
    /// The last look at the chosen door found something in the way.
    bool clearToTarget = false;
    float timeElapsedToCheckRaycast = 0, timeToCheckRaycast = 0.1f;

private:
    void WaitForCab();
    void GoToCab();
    void ChooseDoor();
    void CheckLineOfSight();
    void LineUpWithDoor();
    void CabReached(bool getIn);
    void PutManInPosition(float pos);
    void SetRotationOnEnter();
    void TalkInCab();
    void DropUmbrella();
    void SetCapsule(float radius, float height);
    void ActivateCharacterColliders(bool val);
    void SetPhysicMaterial(bool waitForCab);
    void StandStill();
};

} // namespace fc
