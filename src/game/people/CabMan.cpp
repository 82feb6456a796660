/*
 * Runs a ride client as a state machine on CharacterState. CallCab makes him wait; once the state
 * is GoToCab he picks a door and walks until ProximityEnter meets a door trigger, then
 * LineUpWithDoor brings him onto it and CabReached(true) attaches him to the seat and starts the
 * animations. From there the animation events handled by AnimatorEvents move the state on, through
 * sitting and, after CabReached(false), back to walking. The chosen door in getInDoor is shared by
 * all these steps, and states not handled here fall through to WalkMan.
 */
#include "game/people/CabMan.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/career/MissionManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/level/LevelManager.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/people/IKController.h"
#include "game/people/SoundMan.h"

namespace fc {
namespace {

constexpr float kTurnRate = 2;
/// A door this far away, in metres, or farther is never chosen.
constexpr float kFarthestDoor = 1000;
/// Lined up within this horizontal distance in metres and this many degrees of the trigger's facing.
constexpr float kLinedUpMetres = 0.05f, kLinedUpDegrees = 2;
// Applied per call of LineUpWithDoor and not scaled by time: a 90 degree turn takes 18 calls.
constexpr float kLineUpDegreesPerStep = 5;
// Raises both ends of the sight line, so that it does not run along the ground.
constexpr float kEyeHeight = 0.8f;
/// While the way to the door is blocked, an obstacle turns him by this many degrees.
constexpr float kDetourDegrees = 60;
/// He turns away from the car by this much as he walks off, left for a left door.
constexpr float kWalkOffAngle = 45;
/// The GMC150's bench is wider, so its rider keeps sliding inwards.
constexpr float kWideBenchDrift = 0.02f;
constexpr float kSquareUpSeconds = 1;

struct CapsuleShape {
    float radius, height;
};
// He is broad while waiting, slimmest on the way to the door, and in between when walking.
constexpr CapsuleShape kWaitingCapsule{0.4f, 2.8f}, kGoingCapsule{0.1f, 1.7f}, kWalkingCapsule{0.2f, 1.7f};

} // namespace

void CabMan::Initialize(Waypoint* waypointTarget, bool isNight, bool raining, QualityLevel quality) {
    WalkMan::Initialize(waypointTarget, isNight, raining, quality);
    isRaining = raining;
    if (!characterColliders.empty() && characterColliders.front())
        if (auto* box = characterColliders.front()->GetComponent<BoxCollider>())
            physicMaterial = box->material;
    ActivateCharacterColliders(true);
    ikController = Owner().GetComponent<IKController>();
    // Remembered so that CabReached(false) can put him back under the same parent after the ride.
    currentParent = Owner().Parent();
    // Car bodies are in the mask, so the car itself can block the line to a door on its far side.
    layerMaskForRaycast = MaskOf(GameLayers::botsLayer, GameLayers::propsDynamicLayer, GameLayers::carExteriorLayer,
                                 GameLayers::propsStaticLayer);
    getInDoor.reset();
    // Has to follow the lookup of physicMaterial above; while that is null, SetPhysicMaterial does
    // nothing.
    SetPhysicMaterial(false);
    PrepareManForRain(isRaining);
    if (characterBodyColliders)
        bodyCollider = characterBodyColliders->GetComponent<CapsuleCollider>();
}

// Stops him at once, while the body can still take a velocity; the first WaitForCab step then
// makes it kinematic through StandStill.
void CabMan::CallCab(GameObject& carTransform) {
    SetPhysicMaterial(true);
    CharacterState = ManState::WaitForCab;
    if (rigidbodyMan) {
        rigidbodyMan->SetVelocity({});
        rigidbodyMan->SetAngularVelocity({});
    }
    if (soundMan)
        soundMan->SetAudioSourceProperties(false);
    car = carTransform;
    SetAnimatorSpeed(0);
}

// One step of the state machine. The ride states return false without running WalkMan::Move, so
// ordinary walking cannot interfere; Hit, Dying and the default case return the base result.
bool CabMan::Move() {
    if (soundMan)
        soundMan->UpdateSounds();
    switch (CharacterState) {
        case ManState::WaitForCab: WaitForCab(); return false;
        case ManState::GoToCab: GoToCab(); return false;
        case ManState::PrepareToGetInCab:
            // May itself move the state on to GetInCab, so the umbrella is put away in this same
            // step at the latest.
            LineUpWithDoor();
            ActivateUmbrella(false);
            SetAnimatorSpeed(0);
            return false;
        // Nothing to do until the clip raises MoveCharacterToPosition, which sets SetManInCar.
        case ManState::GetInCab: return false;
        case ManState::SetManInCar: PutManInPosition(0); return false;
        case ManState::Sit: TalkInCab(); return false;
        // Lasts a single step: the state changes below, so the door and exit animations are
        // started once and not on every Move.
        case ManState::GetOutOfCar: {
            CabReached(false);
            // Keeps the heading alone, dropping any tilt taken over from the car. It follows
            // CabReached, which has already detached him from the seat.
            Owner().SetRotation(AngleAxis(YawOf(Owner().Forward()), kUp));
            CharacterState = ManState::ResumingPath;
            return false;
        }
        // Repeats until the clip raises ChangeStateToWalkFree. The body collider that
        // CabReached(true) switched off comes back here, once he is out.
        case ManState::ResumingPath:
            if (characterBodyColliders)
                characterBodyColliders->SetActive(true);
            SetCapsule(kWalkingCapsule.radius, kWalkingCapsule.height);
            PutManInPosition(0);
            SetAnimatorAngle(0);
            return false;
        case ManState::FindingPath:
            // A left door gives -45 degrees; a right door, or no chosen door, gives 45.
            SetAnimatorAngle(getInDoor && getInDoor->side == SideEnum::Left ? -kWalkOffAngle : kWalkOffAngle);
            ActivateUmbrella(isRaining);
            SetPhysicMaterial(false);
            return false;
        case ManState::Falling:
        case ManState::Rise: DropUmbrella(); return false;
        case ManState::Hit:
        case ManState::Dying: DropUmbrella(); return WalkMan::Move();
        default: return WalkMan::Move();
    }
}

void CabMan::StandStill() {
    // A kinematic body has no velocity, so one that is kinematic already stands still.
    if (!rigidbodyMan || rigidbodyMan->IsKinematic())
        return;
    // The velocities are cleared before the switch to kinematic, while the body still has them.
    rigidbodyMan->SetVelocity({});
    rigidbodyMan->SetAngularVelocity({});
    rigidbodyMan->SetKinematic(true);
}

void CabMan::WaitForCab() {
    SetCapsule(kWaitingCapsule.radius, kWaitingCapsule.height);
    StandStill();
    if (car)
        LookAtTargetFunction(car->Position(), kTurnRate);
    elapsedTimeToWait += Time::DeltaTime();
    if (elapsedTimeToWait >= timeToWaitCab) {
        // The overshoot is dropped: a wave due at 10 seconds that fires at 10.03 starts the next
        // count from 0.
        elapsedTimeToWait = 0;
        if (characterAnimator)
            characterAnimator->SetTrigger("WaveHandTrue");
        if (soundMan)
            soundMan->StartPlayingSound(SoundType::CallACab, false);
    }
}

void CabMan::GoToCab() {
    printState = true;
    SetCapsule(kGoingCapsule.radius, kGoingCapsule.height);
    // Entered once if a door is found. While ChooseDoor finds none, getInDoor stays empty and the
    // whole block runs again on the next step.
    if (!getInDoor) {
        ChooseDoor();
        SetAnimatorSpeed(speed);
        // Undoes StandStill; a body left kinematic would not be moved by physics.
        if (rigidbodyMan)
            rigidbodyMan->SetKinematic(false);
        if (characterAnimator)
            characterAnimator->SetTrigger("WaveHandFalse");
    }
    CheckLineOfSight();
    if (getInDoor && getInDoor->carDoorTrigger)
        LookAtTargetFunction(getInDoor->carDoorTrigger->Position(), kTurnRate);
}

// Takes the nearest door with a trigger. The comparison is strict, so on a tie the earlier door
// wins: distances 3.2, 1.8 and 1.8 choose the second. Without a LevelManager the list from the
// previous call is used.
void CabMan::ChooseDoor() {
    if (const LevelManager* level = LevelManager::Instance())
        carDoors = level->GetCarDoors();
    float nearest = kFarthestDoor;
    getInDoor.reset();
    for (const CarDoor& door : carDoors) {
        if (!door.carDoorTrigger)
            continue;
        const float distance = Distance(Owner().Position(), door.carDoorTrigger->Position());
        if (distance < nearest) {
            nearest = distance;
            getInDoor = door;
        }
    }
}

void CabMan::CheckLineOfSight() {
    timeElapsedToCheckRaycast += Time::DeltaTime();
    // The time keeps adding up while there is no door, so the first look comes as soon as one is
    // chosen. Between looks the last result stands.
    if (timeElapsedToCheckRaycast < timeToCheckRaycast || !getInDoor || !getInDoor->carDoorTrigger)
        return;
    timeElapsedToCheckRaycast = 0;
    const Vec3 from = Owner().Position() + kUp * kEyeHeight;
    const Vec3 to = getInDoor->carDoorTrigger->Position() + kUp * kEyeHeight;
    // Despite the name, true means that the line hit something; the proximity handlers turn him
    // aside when it is true.
    clearToTarget = Physics::Linecast(from, to, layerMaskForRaycast).has_value();
}

void CabMan::LineUpWithDoor() {
    if (!getInDoor || !getInDoor->carDoorTrigger)
        return;
    const GameObject& trigger = *getInDoor->carDoorTrigger;
    const Vec3 position = Owner().Position();
    // Height is left out because the goal below keeps his own height; a trigger above the ground
    // could otherwise never be reached.
    const float h = Length(Flat(trigger.Position() - position));
    const Vec3 ownForward = Owner().Forward(), triggerForward = trigger.Forward();
    // No angle can be measured against a zero vector, so in that case the position alone decides.
    const bool noFacing = SqrLength(ownForward) == 0 || SqrLength(triggerForward) == 0;
    // Both limits must hold: at 0.04 m but 3 degrees off he goes on turning, and the next step
    // brings him into line.
    if (h <= kLinedUpMetres && (noFacing || Angle(ownForward, triggerForward) <= kLinedUpDegrees)) {
        CharacterState = ManState::GetInCab;
        CabReached(true);
        return;
    }
    // He glides at one metre per second, so the last half metre takes half a second.
    const Vec3 goal{trigger.Position().x, position.y, trigger.Position().z};
    Owner().SetPose(MoveTowards(position, goal, Time::DeltaTime()),
                    RotateTowards(Owner().Rotation(), trigger.Rotation(), kLineUpDegreesPerStep));
}

// Does both halves of the door work: true seats him, false releases him. CharacterState is left to
// the callers, and with no usable door just the animator speed changes.
void CabMan::CabReached(bool getIn) {
    SetAnimatorSpeed(0);
    if (!getInDoor)
        ChooseDoor();
    // Without a door there is nothing to open, sit beside or step out of.
    if (!getInDoor || !getInDoor->carDoorTrigger || !getInDoor->sitPosition)
        return;
    const CarDoor& door = *getInDoor;
    const bool left = door.side == SideEnum::Left;
    if (getIn) {
        Owner().SetRotation(door.carDoorTrigger->Rotation());
        Owner().SetPosition(door.carDoorTrigger->Position());
        // The order matters: he is placed on the trigger, then attached with his world pose kept,
        // so the local height read next is the trigger's height relative to the seat. Attached, he
        // also travels with the car.
        Owner().SetParent(door.sitPosition, Keep::WorldPose);
        transformYOriginalPosition = Owner().LocalPosition().y;
        if (ikController) {
            // Puts the hand nearest the door on its handle; the StopOpenDoor event later lets go
            // through ReleaseDoorHandle.
            ikController->DoorSide(left ? IKController::Hand::Left : IKController::Hand::Right, door.doorHandle);
            ikController->handWeightGoal = 1;
        }
        if (characterBodyColliders)
            characterBodyColliders->SetActive(false);
        if (soundMan)
            soundMan->StartPlayingSound(SoundType::GettingInCar, false);
    } else {
        Owner().SetParent(currentParent, Keep::WorldPose);
    }
    // In the car the parent moves him, so physics and root motion are both off; getting out turns
    // them on again.
    if (rigidbodyMan)
        rigidbodyMan->SetKinematic(getIn);
    if (characterAnimator)
        characterAnimator->applyRootMotion = !getIn;
    ActivateCharacterColliders(!getIn);
    if (getIn) {
        if (characterAnimator)
            characterAnimator->SetBool(left ? "GetInVehicleL" : "GetInVehicleR", true);
        if (door.animation)
            door.animation->Play(left ? "DoorInLeft" : "DoorInRight");
        if (GameManager* game = GameManager::Instance())
            game->SoundLoader().AddFxSound(SoundNames::OpenCarDor, false, 1);
    } else {
        if (characterAnimator)
            characterAnimator->SetBool(left ? "GetOutVehicleL" : "GetOutVehicleR", true);
        if (door.animation)
            door.animation->Play(left ? "DoorOutLeft" : "DoorOutRight");
    }
}

// Slides his local height towards pos. The speed is twice the starting height per second, so from
// any height down to 0 takes about half a second without drift: 0.6 goes at 1.2 per second. A
// starting height of 0 gives a zero step and no movement.
void CabMan::PutManInPosition(float pos) {
    const float drift = CarDealer::SelectedCar() == CarName::GMC150 ? kWideBenchDrift : 0;
    const Vec3 local = Owner().LocalPosition();
    // The goal is taken from the current x on each call, so a drift never arrives and lasts as
    // long as the state does.
    const Vec3 goal{local.x - drift, pos, local.z};
    Owner().SetLocalPosition(MoveTowards(local, goal, Time::DeltaTime() * 2 * std::abs(transformYOriginalPosition)));
}

void CabMan::SetManRotation() {
    Invoke("SetRotationOnEnter", kSquareUpSeconds, [this] { SetRotationOnEnter(); });
}

void CabMan::SetRotationOnEnter() {
    Owner().SetLocalRotation({});
    // Keeps x, so any sideways drift made by PutManInPosition stays, and clears the other two axes
    // to sit him at the seat's origin.
    Owner().SetLocalPosition({Owner().LocalPosition().x, 0, 0});
    const float yaw = getInDoor && getInDoor->carDoorTrigger ? getInDoor->carDoorTrigger->LocalEulerAngles().y : 0;
    Owner().SetLocalRotation(AngleAxis(yaw, kUp));
}

// Same exit as the GetOutOfCar case in Move, but CharacterState is left unchanged.
void CabMan::GetOuOfCab() {
    CabReached(false);
    Owner().SetRotation(AngleAxis(YawOf(Owner().Forward()), kUp));
}

void CabMan::StopUpdateIk() {
    if (ikController)
        ikController->handWeightGoal = 0;
}

void CabMan::ReleaseDoorHandle() {
    StopUpdateIk();
}

void CabMan::TalkInCab() {
    elapsedTimeToTalkRandomInCab += Time::DeltaTime();
    if (elapsedTimeToTalkRandomInCab < timeToTalkRandomInCab)
        return;
    elapsedTimeToTalkRandomInCab = 0;
    // An even chance of 0 or 1. With a try every 10 seconds he speaks about every 20 on average,
    // and the timer restarts even when he stays silent.
    if (Random().Range(0, 2) == 1 && soundMan)
        soundMan->StartPlayingSound(SoundType::RandomOnMissionInCar, true);
}

void CabMan::GetInCab() {
    if (!getInDoor || !getInDoor->carDoorTrigger)
        return;
    const Vec3 door = getInDoor->carDoorTrigger->Position();
    Owner().SetPosition({door.x, Owner().Position().y, door.z});
}

// Reverses what WaitForCab did to his body: without this he would keep the broad capsule and stay
// kinematic.
void CabMan::StopWaitingForCab() {
    CharacterState = ManState::FreeWalk;
    SetCapsule(kWalkingCapsule.radius, kWalkingCapsule.height);
    if (rigidbodyMan)
        rigidbodyMan->SetKinematic(false);
}

void CabMan::PrepareManForRain(bool raining) {
    if (!umbrella)
        return;
    if (!raining) {
        ActivateUmbrella(false);
        return;
    }
    umbrella->SetParent(umbrellaParent, Keep::LocalPose);
    umbrella->SetLocalPosition({});
    umbrella->SetLocalRotation({});
    umbrella->SetLocalScale(Vec3{1});
    // A held umbrella must follow the hand, so its collider and physics are off; DropUmbrella
    // switches them back on.
    if (auto* collider = umbrella->GetComponent<MeshCollider>())
        collider->SetEnabled(false);
    if (auto* body = umbrella->GetComponent<Rigidbody>()) {
        body->SetUseGravity(false);
        body->SetKinematic(true);
    }
    ActivateUmbrella(true);
    // One of the eight cells of the canopy's 4 x 2 atlas.
    const int k = Random().Range(0, 4), m = Random().Range(0, 2);
    // Row by row: k = 3, m = 1 gives 3 + 4 = 7, the last cell. A list with fewer colours than that
    // leaves the material as it is.
    const auto cell = static_cast<std::size_t>(k) + 4 * static_cast<std::size_t>(m);
    if (auto* renderer = umbrella->GetComponentInChildren<MeshRenderer>(); renderer && cell < umbrellaColors.size()) {
        for (const auto& material : renderer->Materials())
            if (material && material->name.find("_HelmetColor") != std::string::npos)
                material->SetColor(umbrellaColors[cell]);
    }
}

void CabMan::ActivateUmbrella(bool val) {
    if (!umbrella)
        return;
    umbrella->SetActive(val);
    if (!ikController)
        return;
    if (val) {
        ikController->HoldUmbrella(true, umbrella->ChildCount() > 0 ? &umbrella->Child(0) : nullptr);
    } else {
        ikController->umbrellaWeight = 0;
    }
}

// Move calls this on every step of the falling and hit states; repeated calls apply the same
// settings again. The arm is released even when there is no umbrella to drop.
void CabMan::DropUmbrella() {
    if (ikController)
        ikController->umbrellaWeight = 0;
    if (!umbrella || !umbrella->IsActive() || umbrella->Parent() == nullptr)
        return;
    if (auto* collider = umbrella->GetComponent<MeshCollider>())
        collider->SetEnabled(true);
    if (auto* body = umbrella->GetComponent<Rigidbody>()) {
        body->SetUseGravity(true);
        body->SetKinematic(false);
    }
    // Moved to the topmost object with its world pose kept, so it falls from where the hand held
    // it and no longer follows the hand.
    umbrella->SetParent(&Owner().Root(), Keep::WorldPose);
}

void CabMan::SetCapsule(float radius, float height) {
    if (!bodyCollider)
        return;
    // Several states ask for their shape on every step, so the collider is touched only when a
    // value differs.
    if (bodyCollider->Radius() != radius || bodyCollider->Height() != height)
        bodyCollider->SetShape(radius, height);
}

void CabMan::ActivateCharacterColliders(bool val) {
    for (GameObject* collider : characterColliders)
        if (collider)
            collider->SetActive(val);
}

void CabMan::SetPhysicMaterial(bool waitForCab) {
    // Full friction holds him in place as he waits; none lets him slip along what he touches while
    // walking.
    if (physicMaterial)
        physicMaterial->friction = waitForCab ? 1.0f : 0.0f;
}

void CabMan::ProximityEnter(Collider& other) {
    if (CharacterState == ManState::WaitForCab)
        return;
    const int layer = other.Layer();
    // Touching a door trigger ends the walk, even if it is not the chosen door: he switches to the
    // one he met. A trigger missing from carDoors leaves the earlier choice in place.
    if (layer == GameLayers::carDoorTrigger && CharacterState == ManState::GoToCab) {
        const bool chosen = getInDoor && getInDoor->carDoorTrigger == &other.Owner();
        if (!chosen) {
            const auto door = std::ranges::find_if(
                carDoors, [&](const CarDoor& each) { return each.carDoorTrigger == &other.Owner(); });
            if (door != carDoors.end())
                getInDoor = *door;
        }
        CharacterState = ManState::PrepareToGetInCab;
        return;
    }
    if (IsObstacle(layer) && CharacterState == ManState::GoToCab) {
        // A zero vector means no detour, as nothing blocks the door. Here the turn is a fixed 60
        // degrees; ProximityStay then picks the side from where the obstacle is.
        avoidingDirectionMan = clearToTarget ? Turned(FlatForward(), kDetourDegrees) : Vec3{};
        return;
    }
    WalkMan::ProximityEnter(other);
}

void CabMan::ProximityStay(Collider& other) {
    if (CharacterState == ManState::WaitForCab)
        return;
    const int layer = other.Layer();
    // Buildings count here though not in ProximityEnter, so a wall starts to turn him once he
    // stays beside it.
    if ((IsObstacle(layer) || layer == GameLayers::buildingCollidersLayer) && CharacterState == ManState::GoToCab) {
        avoidingDirectionMan =
            clearToTarget ? Turned(FlatForward(), GetTheSide(other.Owner().Position()) * kDetourDegrees) : Vec3{};
        return;
    }
    WalkMan::ProximityStay(other);
}

void CabMan::ProximityExit(Collider& other) {
    if (CharacterState == ManState::WaitForCab)
        return;
    const int layer = other.Layer();
    // Ends the walk-off from the car: once he leaves an obstacle, a person or a building, he walks
    // freely. The base handler below already sees the new state.
    if ((IsObstacle(layer) || layer == GameLayers::peopleLayer || layer == GameLayers::buildingCollidersLayer) &&
        CharacterState == ManState::FindingPath)
        CharacterState = ManState::FreeWalk;
    WalkMan::ProximityExit(other);
}

void CabMan::HandleCollision(const Collision& collision) {
    if (collision.gameObject.Layer() != GameLayers::carExteriorLayer)
        return;
    const bool walking = CharacterState == ManState::FreeWalk || CharacterState == ManState::TrafficLight ||
                         CharacterState == ManState::StopMan;
    if (rigidbodyMan && !rigidbodyMan->IsKinematic() && walking)
        SeeThroughForAWhile();
    // Checked whatever his state, and only against a car with a rigidbody moving faster than
    // kHitPenaltySpeed.
    if (collision.rigidbody && Length(collision.rigidbody->Velocity()) > kHitPenaltySpeed)
        MissionManager::TriggerPenaltyEvent(PenaltyReason::HitMan);
    // On his way to the car or out of it he is not knocked about; in it, the car cannot reach him.
    if (walking || CharacterState == ManState::WaitForCab)
        Knock(collision);
}

void CabMan::HandleCollisionEnd(const Collision&) {
    // Extends a running time limit to at least one second from now and never shortens it: with 12
    // set, contact ending at 11.5 gives 12.5, while ending at 10.2 leaves 12. Zero means none is
    // running.
    if (disableTime > 0)
        disableTime = std::max(disableTime, Time::Now() + 1);
}

} // namespace fc
