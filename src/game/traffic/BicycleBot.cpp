/*
 * Narrows the inherited motorcycle down to a cyclist. UpdateBlinker only picks where each hand
 * should go, and MoveDriverIK takes the hands there over the following steps. Initialize has to
 * run before Drive, since it stores the rotation that Drive gives back to the pedals.
 */
#include "game/traffic/BicycleBot.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {
namespace {

constexpr int kSlowestKmh = 8, kFastestKmh = 12;

} // namespace

void BicycleBot::Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) {
    MotorcycleBot::Initialize(firstWaypoint, isNight, isRaining, quality);
    randomFootNumber = Random().Range(0, 2);
    if (pedals && pedals->ChildCount() > 0)
        initialRotation = pedals->Child(0).Rotation();
    currentLeftHandPosition = leftSteerPosition;
    currentRightHandPosition = rightSteerPosition;
    // Set after the base call, which has just put a motorcycle's speed here; 8 to 12 km/h is 2.2
    // to 3.3 m/s.
    maxSpeed = static_cast<float>(Random().Range(kSlowestKmh, kFastestKmh + 1)) / 3.6f;
}

void BicycleBot::Drive(float acc) {
    MotorcycleBot::Drive(acc);
    if (!pedals)
        return;
    // The crank turns by as many degrees a call as the speed in m/s: 3 degrees at 3 m/s, none when
    // standing.
    pedals->SetRotation(AngleAxis(Velocity(), pedals->Right()) * pedals->Rotation());
    // The pedals are carried round as children of the crank, so their rotation is put back after
    // it has turned.
    for (GameObject* pedal : pedals->Children())
        pedal->SetRotation(initialRotation);
}

void BicycleBot::MoveDriverIK(float vehicleSpeed) {
    MotorcycleBot::MoveDriverIK(vehicleSpeed);
    MoveTo(leftHandTarget, currentLeftHandPosition, blinkSpeed);
    MoveTo(rightHandTarget, currentRightHandPosition, blinkSpeed);
}

void BicycleBot::UpdateBlinker(bool blink, BlinkingType type) {
    // Switching off ignores the type and sends both hands back to the steering positions.
    if (!blink) {
        currentLeftHandPosition = leftSteerPosition;
        currentRightHandPosition = rightSteerPosition;
    } else if (type == BlinkingType::LeftBlinker) {
        currentLeftHandPosition = leftBlinkPosition;
    } else {
        currentRightHandPosition = rightBlinkPosition;
    }
}

// A bicycle queues behind the one ahead of it; one that comes up behind is the business of the back detector.
void BicycleBot::DetectorEnter(Collider& other, TriggerSide side) {
    // RoadVehicle passes over this layer at the front, so the state is set here and the bicycle
    // does not enter the obstacle list.
    if (side == TriggerSide::Front && other.Layer() == GameLayers::bycicleLayer)
        vehicleState = VehicleState::Stop;
    else
        MotorcycleBot::DetectorEnter(other, side);
}

void BicycleBot::DetectorExit(Collider& other, TriggerSide side) {
    if (side == TriggerSide::Front && other.Layer() == GameLayers::bycicleLayer)
        vehicleState = VehicleState::Drive;
    else
        MotorcycleBot::DetectorExit(other, side);
}

void BicycleBot::HandleCollision(const Collision& collision) {
    MotorcycleBot::HandleCollision(collision);
    if (collision.collider.Layer() == GameLayers::carExteriorLayer)
        if (GameManager* game = GameManager::Instance())
            game->SoundLoader().AddFxSound(SoundNames::BycicleHit, false, 1);
}

} // namespace fc
