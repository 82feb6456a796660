/*
 * Makes a traffic vehicle react to obstacles, traffic lights and bicycles on top of
 * GenericVehicle's driving. The detector callbacks keep a list of colliders ahead, DoSomething
 * turns that list into a state, and Move acts on the state before handing over to
 * GenericVehicle::Move. CheckBotLights follows changes of state: besides the lamps it switches the
 * back detector and starts the waiting clock, elapsedTimeForReverse, which gates DoSomething.
 * Bicycles to be passed have a list of their own and act only through newSteerAngle.
 */
#include "game/traffic/RoadVehicle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/career/MissionManager.h"
#include "game/city/roads/WaypointCar.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/vehicle/view/Blinker.h"

namespace fc {
namespace {

constexpr int kFlashesPerHorn = 4;
constexpr float kEngineVolume = 0.1f;
constexpr float kIdlePitch = 0.6f, kReferencePitch = 1.0f;
/// Below this the player's car only leans on a vehicle.
constexpr float kHitSpeed = 3;
// Backing off uses a tenth of the torque: 60 where maxTorque is 600.
constexpr float kReverseThrottle = -1, kReverseRamp = 0.3f, kReverseTorqueShare = 0.1f;
constexpr float kWaitRamp = 3.5f;
constexpr float kBicycleSwerveDegrees = -5;

SoundLoaderManager* Sounds() {
    GameManager* game = GameManager::Instance();
    return game ? &game->SoundLoader() : nullptr;
}

// Null when the collider does not belong to a vehicle.
GenericVehicle* VehicleAbove(const Collider& collider) {
    return collider.Owner().GetComponentInParent<GenericVehicle>();
}

// Wait is left out: a waiting vehicle may be about to back off, so it is no reason to queue behind
// it.
bool IsStill(VehicleState state) {
    return state == VehicleState::StopInPoint || state == VehicleState::Stop;
}

void SetActive(const Ref<GameObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

} // namespace

void RoadVehicle::Initialize(Waypoint* firstWaypoint, bool night, bool raining, QualityLevel quality) {
    GenericVehicle::Initialize(firstWaypoint, night, raining, quality);
    // A random start spreads the horns out: a vehicle starting at 3 hoots at its first flash, one
    // starting at 0 at its fourth.
    canHorn = Random().Range(0, 4);
    isNight = night;
    isRaining = raining;
    // What a pooled vehicle saw at its former place must not hold it back here.
    obstacle.clear();
    obstacleBycicle.clear();
    SetDetector(detectorColliderFront, true);
    SetDetector(detectorColliderBack, false);
    if (rigidbodyBot && centerOfMass)
        rigidbodyBot->SetCenterOfMass(centerOfMass->LocalPosition());
    elaspedTimeToCheckForRemainingObstacle = elaspedTimeToCheckForRemainingBycicleObstacle = 0;
    // Differs from the Drive state just set by the base, so the first CheckBotLights sees a change
    // and sets lamps and back detector.
    oldVehicleState = VehicleState::Stop;
    // Both clocks start full; with an empty waiting clock DoSomething would refuse to act.
    elapsedTimeForFlashLights = timeForFlashLights;
    elapsedTimeForReverse = timeForReverse;
    flashLightsOn = flashRunning = false;
    // Ends a swerve left over from before, which would override steering for the waypoint.
    newSteerAngle = 0;

    if (!blinkerManager)
        blinkerManager =
            Owner().AddComponent<Blinker>().Initialize(blinkerLeftLights, blinkerRightLights, nullptr, nullptr, true);
    // Virtual, so a bicycle puts its hands back on the steering positions here.
    UpdateBlinker(false, BlinkingType::None);
    UpdateMainLights(night, quality, raining);

    // A pooled vehicle comes back many times, but its engine is given to the sound manager only once.
    AudioSource* source = Owner().GetComponent<AudioSource>();
    if (source && !engineLoopSpecialSound) {
        engineLoopSpecialSound.emplace(source->clip, &Owner(), std::string{}, kEngineVolume, kEngineVolume, kIdlePitch,
                                       kReferencePitch, source);
        if (SoundLoaderManager* sounds = Sounds())
            sounds->AddSpecialSound(*engineLoopSpecialSound, true);
    }
    if (engineLoopSpecialSound) {
        engineLoopSpecialSound->SetVolume(engineLoopSpecialSound->maxVolume);
        // UpdateEngineLoopSound starts the loop again on the next step, unless the sound is
        // paused.
        engineLoopSpecialSound->StopSound();
    }
}

void RoadVehicle::OnDestroy() {
    // FlashLights may be waiting between two flashes and uses members when it resumes.
    StopAllRoutines();
    engineLoopSpecialSound.reset();
}

bool RoadVehicle::Move() {
    const float dt = Time::DeltaTime();
    UpdateEngineLoopSound();
    // Runs before this step's decisions, so a state chosen further down shows on the lamps one
    // step later.
    CheckBotLights();

    elaspedTimeToCheckForRemainingObstacle += dt;
    // Now and then the list is checked against the detector, for colliders that went away without
    // an exit, such as one switched off.
    if (elaspedTimeToCheckForRemainingObstacle >= timeToCheckForRemainingObstacle) {
        elaspedTimeToCheckForRemainingObstacle = 0;
        for (int removed = DropVanished(obstacle, detectorColliderFront); removed > 0; --removed) {
            // A full clock lets DoSomething act even in the middle of a wait.
            elapsedTimeForReverse = timeForReverse;
            DoSomething();
        }
    }
    if (detectorColliderBycicle) {
        elaspedTimeToCheckForRemainingBycicleObstacle += dt;
        if (elaspedTimeToCheckForRemainingBycicleObstacle >= timeToCheckForRemainingBycicleObstacle) {
            elaspedTimeToCheckForRemainingBycicleObstacle = 0;
            if (DropVanished(obstacleBycicle, detectorColliderBycicle) > 0)
                newSteerAngle = 0;
        }
    }

    elapsedTimeForFlashLights += dt;
    if (elapsedTimeForFlashLights >= timeForFlashLights)
        flashLightsOn = false;

    // The shadow stays just above the vehicle's origin and follows its heading and pitch but not
    // its roll.
    if (shadowTransform) {
        shadowTransform->SetLocalPosition({0, 0.02f, 0});
        const Vec3 euler = Owner().EulerAngles();
        shadowTransform->SetRotation(Euler(euler.x, euler.y, 0));
    }

    if (target && target->intersection) {
        // Any colour but green counts as red. A vehicle with an obstacle ahead is left to the
        // obstacle rules.
        const bool red = target->currentColor != IntersectionColors::Green;
        if (red && !IsStill(vehicleState) && obstacle.empty())
            vehicleState = VehicleState::StopInPoint;
        else if (!red && vehicleState == VehicleState::StopInPoint)
            DoSomething();
    } else if (vehicleState == VehicleState::StopInPoint) {
        // The target is no longer at an intersection, so no light is left to wait for. DoSomething
        // still checks for obstacles before driving on.
        DoSomething();
    }

    // These two states are driven here because GenericVehicle::Move applies no thrust in them.
    if (vehicleState == VehicleState::Reverse) {
        Drive(CalculateAcceleration(kReverseThrottle, kReverseRamp, maxTorque * kReverseTorqueShare));
    } else if (vehicleState == VehicleState::Wait) {
        elapsedTimeForReverse += dt;
        if (elapsedTimeForReverse >= timeForReverse)
            DoSomething();
        Drive(CalculateAcceleration(0, kWaitRamp, maxTorque));
    }
    return GenericVehicle::Move();
}

int RoadVehicle::DropVanished(std::vector<Ref<Collider>>& seen, const Ref<Collider>& detector) {
    int removed = 0;
    // Going backwards, an erase shifts only entries already checked. The signed index lets the
    // loop end after entry 0, and an empty list is skipped.
    for (auto i = std::ssize(seen); i-- > 0;) {
        const Collider* other = seen[i];
        // A missing detector sees nothing, so the whole list is dropped.
        if (!other || !detector || !other->IsActiveAndEnabled() || !other->Bounds().Intersects(detector->Bounds())) {
            seen.erase(seen.begin() + i);
            ++removed;
        }
    }
    return removed;
}

void RoadVehicle::Drive(float acc) {
    GenericVehicle::Drive(acc);
    // The front detector turns with the steering, so in a bend it looks along the path rather than
    // straight ahead.
    if (detectorColliderFront && !std::isnan(steerAngle))
        detectorColliderFront->Owner().SetLocalEulerAngles({0, steerAngle, 0});
}

// Picks the next state from the obstacle list. For something that will not move, such as a wall,
// Drive becomes Wait, a later call after timeForReverse turns Wait into Reverse, and once the list
// is empty the vehicle drives again. Calls made before the waiting clock is full change nothing.
void RoadVehicle::DoSomething() {
    if (elapsedTimeForReverse < timeForReverse)
        return;
    if (obstacle.empty())
        vehicleState = VehicleState::Drive;
    else if (IShouldStop())
        vehicleState = VehicleState::Stop;
    else if (vehicleState == VehicleState::Wait)
        vehicleState = VehicleState::Reverse;
    else
        vehicleState = VehicleState::Wait;
}

// True for obstacles worth queueing for: people, and vehicles that stand still themselves. For
// anything else the answer is false, which makes DoSomething wait and then back off.
bool RoadVehicle::IShouldStop() const {
    for (const Ref<Collider>& seen : obstacle) {
        if (!seen)
            continue;
        if (seen->Layer() == GameLayers::peopleLayer)
            return true;
        if (seen->Layer() == GameLayers::botsLayer) {
            const GenericVehicle* vehicle = VehicleAbove(*seen);
            if (!vehicle)
                return false;
            if (IsStill(vehicle->State()))
                return true;
        }
    }
    return false;
}

void RoadVehicle::DetectorEnter(Collider& other, TriggerSide side) {
    if (side == TriggerSide::Back) {
        // Something is behind a reversing vehicle. Starting from Drive makes DoSomething choose
        // Wait rather than Reverse if the way ahead is still blocked.
        vehicleState = VehicleState::Drive;
        elapsedTimeForReverse = timeForReverse;
        DoSomething();
        return;
    }
    const int layer = other.Layer();
    if (layer == GameLayers::bycicleLayer)
        return;
    if (layer == GameLayers::botsLayer) {
        // Of two vehicles nose to nose, only the first to see the other holds back.
        const auto* ahead = dynamic_cast<const RoadVehicle*>(VehicleAbove(other));
        if (ahead && bodyCollider && ahead->Sees(*bodyCollider))
            return;
    }
    // Comes before the check for known colliders, so every part of the player's car may ask for a
    // flash; FlashLights turns down the surplus calls.
    if (layer == GameLayers::carExteriorLayer && vehicleState == VehicleState::Drive)
        StartRoutine(FlashLights());
    if (Sees(other))
        return;
    const Rigidbody* body = other.AttachedRigidbody();
    // A car can have several colliders. Only the first of a body may call DoSomething, since a
    // second call could push the state straight on from Wait to Reverse.
    const bool sameBodyListed = std::ranges::any_of(
        obstacle, [body](const Ref<Collider>& seen) { return seen && seen->AttachedRigidbody() == body; });
    obstacle.emplace_back(&other);
    // A vehicle held at a light stays held; the obstacle is listed and counts when the light turns
    // green.
    if (!sameBodyListed && vehicleState != VehicleState::StopInPoint)
        DoSomething();
}

void RoadVehicle::DetectorExit(Collider& other, TriggerSide side) {
    if (side == TriggerSide::Back)
        return;
    if (Sees(other)) {
        std::erase_if(obstacle, [&other](const Ref<Collider>& seen) { return seen == &other; });
        const Rigidbody* body = other.AttachedRigidbody();
        const bool sameBodyListed = std::ranges::any_of(
            obstacle, [body](const Ref<Collider>& seen) { return seen && seen->AttachedRigidbody() == body; });
        // While another collider of the same body is still inside, the obstacle has not gone.
        if (!sameBodyListed)
            DoSomething();
    }
    // Filled after the decision: if DoSomething was refused during a wait, Move can decide again
    // without waiting out the rest.
    elapsedTimeForReverse = timeForReverse;
}

void RoadVehicle::BicycleDetectorEnter(Collider& other) {
    obstacleBycicle.emplace_back(&other);
    // Negative is to the left. Drive uses this in place of the waypoint angle until it is set back
    // to zero.
    newSteerAngle = kBicycleSwerveDegrees;
}

void RoadVehicle::BicycleDetectorExit(Collider& other) {
    // Entries whose collider no longer exists are cleared out along the way.
    std::erase_if(obstacleBycicle, [&other](const Ref<Collider>& seen) { return !seen || seen == &other; });
    newSteerAngle = 0;
}

bool RoadVehicle::Sees(const Collider& collider) const {
    return std::ranges::any_of(obstacle, [&collider](const Ref<Collider>& seen) { return seen == &collider; });
}

bool RoadVehicle::OwnsCollider(const Collider& collider) const {
    return collider.Owner().IsChildOf(Owner()) || &collider.Owner() == &Owner();
}

void RoadVehicle::CheckBotLights() {
    if (vehicleState == oldVehicleState)
        return;
    oldVehicleState = vehicleState;
    const auto set = [this](bool brake, bool reversing) {
        UpdateBrakeLights(brake);
        // The back detector works only in reverse, so traffic coming up behind does not disturb a
        // vehicle going forwards.
        SetDetector(detectorColliderBack, reversing);
        if (reverseLights)
            reverseLights->SetActive(reversing);
    };
    switch (vehicleState) {
        case VehicleState::Drive: set(false, false); break;
        case VehicleState::Reverse: set(false, true); break;
        case VehicleState::StopInPoint:
        case VehicleState::Stop: set(true, false); break;
        case VehicleState::Wait:
            set(true, false);
            // The wait is timed from here, and until the clock is full DoSomething leaves the
            // state alone.
            elapsedTimeForReverse = 0;
            break;
        // A vehicle knocked out keeps the lamps it had.
        case VehicleState::Dying:
        case VehicleState::Dead: break;
    }
}

void RoadVehicle::SetDetector(const Ref<Collider>& detector, bool on) {
    if (detector)
        detector->SetEnabled(on);
}

void RoadVehicle::UpdateEngineLoopSound() {
    if (!engineLoopSpecialSound)
        return;
    SpecialSounds& loop = *engineLoopSpecialSound;
    if (!loop.IsPlaying() && !isPaused)
        loop.PlaySound();
    loop.SetVolume(loop.maxVolume);
    // At half the reference speed the pitch is 0.6 + 0.4 * 0.5 = 0.8; it is not capped above the
    // reference.
    loop.SetPitch(loop.minPitch + (loop.maxPitch - loop.minPitch) * Velocity() / velocityRefferenceSpeed);
}

void RoadVehicle::UpdateMainLights(bool val, QualityLevel quality, bool raining) {
    isNight = val;
    isRaining = raining;
    SetActive(frontLights, val);
    SetActive(backLights, val);
    // Otherwise the projector is left as it stands; nothing here switches it on.
    if (quality == QualityLevel::Low || quality == QualityLevel::Medium || raining)
        SetActive(frontLightsProjector, false);
}

void RoadVehicle::UpdateBrakeLights(bool val) {
    SetActive(brakeLights, val);
}

void RoadVehicle::UpdateBlinker(bool blink, BlinkingType type) {
    if (!blinkerManager)
        return;
    if (blink) {
        blinkerManager->StartBlinking(type, false);
    } else {
        // Both sides are stopped whatever the type, so callers can pass None.
        blinkerManager->StopBlinking(BlinkingType::LeftBlinker, false);
        blinkerManager->StopBlinking(BlinkingType::RightBlinker, false);
    }
}

void RoadVehicle::ChangeWaypoint(Waypoint* newTarget) {
    auto* next = dynamic_cast<WaypointCar*>(newTarget);
    // Null, or a waypoint of another kind, means there is nowhere to go: the vehicle stops and
    // keeps its old target.
    if (!next) {
        vehicleState = VehicleState::Stop;
        return;
    }
    // Asks the waypoint being left whether to signal, so it has to come before the target is
    // replaced.
    if (target && target->requireBlinking && next->startBlinking != BlinkingType::None)
        UpdateBlinker(true, next->startBlinking);
    target = next;
    if (next->stopBlinking)
        UpdateBlinker(false, BlinkingType::None);
}

Routine RoadVehicle::FlashLights() {
    // flashRunning covers the flashing itself and flashLightsOn the pause after it, which Move
    // ends after timeForFlashLights.
    if (flashRunning || flashLightsOn)
        co_return;
    if (++canHorn >= kFlashesPerHorn) {
        Horn();
        canHorn = 0;
    }
    flashRunning = flashLightsOn = true;
    elapsedTimeForFlashLights = 0;
    const float pauses[] = {0.3f, 0.2f, 0.3f};
    // Starts with the opposite of the normal lamps. By day they go on for 0.3 s, off for 0.2 s and
    // on for 0.3 s, then off; by night the reverse, ending lit.
    bool lit = !isNight;
    for (const float pause : pauses) {
        SetActive(frontLights, lit);
        co_await Seconds{pause};
        lit = !lit;
    }
    SetActive(frontLights, isNight);
    flashRunning = false;
    // Restarted so that the pause counts from the end of the flashing.
    elapsedTimeForFlashLights = 0;
}

void RoadVehicle::Horn() {
    if (hornSound)
        if (SoundLoaderManager* sounds = Sounds())
            sounds->AddFxSound(hornSound, false);
}

void RoadVehicle::PauseSound(bool paused) {
    // Remembered even without a loop, as UpdateEngineLoopSound would otherwise start a paused
    // sound again.
    isPaused = paused;
    if (!engineLoopSpecialSound)
        return;
    if (paused)
        engineLoopSpecialSound->PauseSound();
    else
        engineLoopSpecialSound->ResumeSound();
}

void RoadVehicle::HandleCollision(const Collision& collision) {
    // The speed is that of the other body, so a vehicle driving into a standing player costs him
    // nothing.
    if (collision.collider.Layer() == GameLayers::carExteriorLayer && collision.rigidbody &&
        Length(collision.rigidbody->Velocity()) > kHitSpeed)
        MissionManager::TriggerPenaltyEvent(PenaltyReason::HitCar);
}

} // namespace fc
