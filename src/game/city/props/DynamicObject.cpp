/*
 * Moves a prop between two states: standing, with its body kinematic, its parts shown and its
 * effect hidden, and hit, with the parts hidden and the effect shown. OnCreate records the poses
 * and works out the force, Touch lets physics move the body, Hit breaks the prop, and
 * PutInPosition undoes both. Touch and Hit are separate steps: Hit does not free the body, and
 * Touch does not mark the prop as hit.
 */
#include "game/city/props/DynamicObject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/career/ChallengesManager.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {
namespace {

/// The mass for which `speed` is given, in kilograms.
constexpr float kReferenceMassKg = 1500;
constexpr float kKmhPerMetrePerSecond = 3.6f;
/// Below this a generic prop is a bump rather than a crash, in m/s.
constexpr float kLoudHitMetresPerSecond = 7;
constexpr int kToiletSmashClips = 4;

} // namespace

void DynamicObject::OnCreate() {
    objRigidbody = Owner().GetComponent<Rigidbody>();
    Owner().SetLayerRecursively(GameLayers::propsDynamicLayer);
    // The force that gives the reference mass this speed within one physics step. For 20 km/h that
    // is 5.56 m/s x 1500 kg = 8333 kg m/s, divided by the step; a step of 0.02 s would make it
    // about 417,000 N.
    force = speed / kKmhPerMetrePerSecond * kReferenceMassKg / kFixedDeltaTime;
    originalPosition = Owner().Position();
    originalRotation = Owner().Rotation();
    if (particleSystemObject) {
        originalParticlePosition = particleSystemObject->Position();
        originalParticleRotation = particleSystemObject->Rotation();
    }
    // This writes the recorded poses back, so it has to come after they are taken.
    PutInPosition();
}

bool DynamicObject::IsKinematic() const {
    // A prop without a body counts as kinematic for good, since Touch has nothing to release.
    return !objRigidbody || objRigidbody->IsKinematic();
}

void DynamicObject::Touch() {
    if (objRigidbody)
        objRigidbody->SetKinematic(false);
}

// Each call sounds again and counts a toilet again, so a caller that wants one break per prop has
// to ask WasHit first.
void DynamicObject::Hit(float carSpeed) {
    wasHit = true;
    EnableDisableObjects(false);
    if (particleSystemObject) {
        // The effect stays where the prop stood while the prop flies off.
        particleSystemObject->SetParent(Owner().Parent());
        particleSystemObject->SetPose(originalParticlePosition, originalParticleRotation);
        EnableDisableParticles(true);
    }
    PlaySound(carSpeed);
    // Knocking over toilets is one of the daily challenges.
    if (GameManager* game = GameManager::Instance(); game && type == DynamycObjectType::Toilet) {
        ++game->ChallengesManager().savedChallenges.smashToiletsNumber;
        ChallengesManager::TriggerDailyChallengesUpdateEvent();
    }
}

void DynamicObject::PutInPosition() {
    wasHit = false;
    if (objRigidbody) {
        // The body is held and its speeds cleared before the pose is restored, so no motion from
        // the crash carries over to the next Touch.
        objRigidbody->SetKinematic(true);
        objRigidbody->SetVelocity({});
        objRigidbody->SetAngularVelocity({});
    }
    Owner().SetPose(originalPosition, originalRotation);
    if (particleSystemObject) {
        // The effect goes back under the prop, undoing what Hit did. Its pose is set after the
        // change of parent, so it ends at the recorded place whatever that change did to it.
        particleSystemObject->SetParent(&Owner());
        particleSystemObject->SetPose(originalParticlePosition, originalParticleRotation);
    }
    EnableDisableObjects(true);
    EnableDisableParticles(false);
}

void DynamicObject::EnableDisableObjects(bool enabled) {
    // Entries may be empty, so each is tested.
    for (GameObject* part : objectToDisable)
        if (part)
            part->SetActive(enabled);
}

void DynamicObject::EnableDisableParticles(bool enabled) {
    if (particleSystemObject)
        particleSystemObject->SetActive(enabled);
}

void DynamicObject::PlaySound(float carSpeed) {
    // Without a game manager the prop still breaks, but silently.
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    SoundLoaderManager& sounds = game->SoundLoader();
    switch (type) {
        case DynamycObjectType::TrashContainer: sounds.AddFxSound(SoundNames::TrashContainerHit); break;
        case DynamycObjectType::LampPost: sounds.AddFxSound(SoundNames::LampPostHit); break;
        case DynamycObjectType::Toilet:
            sounds.AddFxSound("SmashToilet_" + std::to_string(Random().Range(1, kToiletSmashClips + 1)),
                              SoundLoaderManager::kFolder, false);
            sounds.AddFxSound(SoundNames::SplashWater);
            break;
        case DynamycObjectType::Generic:
            // Only generic props heed the car's speed: 6.9 m/s gives the low-speed sound, and
            // exactly 7 m/s, about 25 km/h, the high-speed one.
            sounds.AddFxSound(carSpeed < kLoudHitMetresPerSecond ? SoundNames::CarHitSoundLowSpeed
                                                                 : SoundNames::CarHitSoundHighSpeed);
            break;
    }
}

} // namespace fc
