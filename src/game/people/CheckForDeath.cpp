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
    if (man && man->CharacterState == ManState::Dead)
        MissionManager::TriggerManKilledEvent(true);
}

} // namespace fc
