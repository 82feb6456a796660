/*
 * Links animation clips to the CabMan on the same object: OnCreate subscribes to the Animator,
 * OnAnimationEvent picks a handler by event name, and the handler changes CharacterState or lets
 * go of the door handle. CabMan::Move acts on the new state at its next step. Without a CabMan the
 * handlers do nothing.
 */
#include "game/people/AnimatorEvents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/people/CabMan.h"
#include "game/people/SoundMan.h"

namespace fc {

void AnimatorEvents::OnCreate() {
    cabMan = Owner().GetComponent<CabMan>();
    if (Animator* animator = Owner().GetComponent<Animator>())
        animator->onEvent.Add(this, &AnimatorEvents::OnAnimationEvent);
}

void AnimatorEvents::OnAnimationEvent(const std::string& name) {
    // The match is exact and case-sensitive; a name not listed here is ignored.
    if (name == "StopOpenDoor")
        StopOpenDoor(0);
    else if (name == "MoveCharacterToPosition")
        MoveCharacterToPosition();
    else if (name == "StayInCar")
        StayInCar();
    else if (name == "ChangeStateToWalkFree")
        ChangeStateToWalkFree();
    else if (name == "RiseMan")
        RiseMan();
    else if (name == "HitMan")
        HitMan();
}

void AnimatorEvents::StopOpenDoor(int) {
    if (cabMan)
        cabMan->ReleaseDoorHandle();
}

void AnimatorEvents::MoveCharacterToPosition() {
    if (cabMan)
        cabMan->CharacterState = ManState::SetManInCar;
}

void AnimatorEvents::StayInCar() {
    if (!cabMan)
        return;
    // Leaving SetManInCar ends the slide that PutManInPosition makes on each Move.
    cabMan->CharacterState = ManState::Sit;
    cabMan->SetManRotation();
}

void AnimatorEvents::ChangeStateToWalkFree() {
    if (!cabMan)
        return;
    cabMan->CharacterState = ManState::FindingPath;
    if (cabMan->soundMan)
        cabMan->soundMan->SetAudioSourceProperties(true);
}

void AnimatorEvents::RiseMan() {
    if (cabMan)
        cabMan->CharacterState = ManState::Rise;
}

void AnimatorEvents::HitMan() {
    if (cabMan)
        cabMan->CharacterState = ManState::Hit;
}

} // namespace fc
