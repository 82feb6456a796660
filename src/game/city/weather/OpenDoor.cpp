/*
 * Eases a door between its height at Start and openPosition. The trigger events choose the
 * direction by setting one flag and clearing the other, and they tell the rain even when there is
 * no door to move.
 */
#include "game/city/weather/OpenDoor.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/city/weather/RainManager.h"

namespace fc {

void OpenDoor::Start() {
    if (door)
        closedPosition = currentposition = door->LocalPosition().y;
}

void OpenDoor::OnTriggerEnter(Collider&) {
    openDoor = true;
    closeDoor = false;
    RainManager::TriggerStopRainEvent(true);
}

void OpenDoor::OnTriggerExit(Collider&) {
    openDoor = false;
    closeDoor = true;
    RainManager::TriggerStopRainEvent(false);
}

void OpenDoor::MoveTowards(float height) {
    // A share of the remaining way, so the door slows as it nears: 0.02 seconds covers 2 percent.
    // The upper limit of 1 keeps a long frame from overshooting.
    const float t = std::clamp(Time::DeltaTime(), 0.0f, 1.0f);
    currentposition += (height - currentposition) * t;
    const Vec3 local = door->LocalPosition();
    door->SetLocalPosition({local.x, currentposition, local.z});
}

void OpenDoor::Update() {
    if (!door)
        return;
    if (openDoor) {
        MoveTowards(openPosition);
        if (currentposition == openPosition)
            openDoor = false;
    }
    if (closeDoor) {
        MoveTowards(closedPosition);
        if (currentposition == closedPosition)
            closeDoor = false;
    }
}

} // namespace fc
