#include "game/people/CheckForDeath.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/career/MissionManager.h"
#include "game/people/GenericMan.h"

namespace fc {

void CheckForDeath::Start() {
    man = Owner().GetComponent<GenericMan>();
    elapsedTime = 0;
}

void CheckForDeath::Update() {
    elapsedTime += Time::DeltaTime();
    if (elapsedTime >= timeToDestroy) {
        Destroy(this);
        return;
    }
    // Once: the ride may have moved on to the next client by the next frame.
    if (man && man->CharacterState == ManState::Dead) {
        Destroy(this);
        MissionManager::TriggerManKilledEvent(true);
    }
}

} // namespace fc
