/*
 * Keeps a list of props to be stood up again and, at intervals, walks it for those the camera
 * cannot see. AddObject fills the list, UpdateObjects counts time and starts the walk, and
 * CheckObjects restores a hidden prop and drops it from the list. A prop still in view stays
 * listed for a later walk. Initialize has to set the camera first, because without one every prop
 * counts as unseen.
 */
#include "game/city/props/DynamicObjectsManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "game/city/props/DynamicObject.h"
#include "game/core/GameLayers.h"

namespace fc {

DynamicObjectsManager& DynamicObjectsManager::Initialize(GameObject& camera) {
    blockLayer = MaskOf(GameLayers::buildingCollidersLayer);
    cameraTransform = &camera;
    checkRunning = false;
    // Props still listed are forgotten here, not stood up.
    dynamicObjectsList.clear();
    return *this;
}

void DynamicObjectsManager::AddObject(DynamicObject& object) {
    dynamicObjectsList.emplace_back(&object);
}

void DynamicObjectsManager::UpdateObjects() {
    elapsedTime += Time::DeltaTime();
    if (elapsedTime < kCheckSeconds || checkRunning)
        return;
    checkRunning = true;
    StartRoutine(CheckObjects());
}

bool DynamicObjectsManager::CanBeSeen(const DynamicObject& object) const {
    const GameObject* eye = cameraTransform.Get();
    if (!eye)
        return false;
    const Vec3 from = object.Owner().Position(), to = eye->Position();
    // Compared as squares, which spares a square root.
    if (SqrLength(to - from) > kOutOfSightMetres * kOutOfSightMetres)
        return false;
    // Only buildings hide a prop. The way the camera faces is not considered, so a near prop
    // behind it still counts as seen.
    return !Physics::Linecast(from, to, blockLayer);
}

Routine DynamicObjectsManager::CheckObjects() {
    // Newest first, one a frame, so that a pile of props costs nothing noticeable.
    for (std::size_t index = dynamicObjectsList.size(); index-- > 0;) {
        // The list may have become shorter during the frame waited, so the index is tested again
        // before use.
        if (index < dynamicObjectsList.size()) {
            DynamicObject* object = dynamicObjectsList[index];
            if (!object) {
                dynamicObjectsList.erase(dynamicObjectsList.begin() + static_cast<std::ptrdiff_t>(index));
            } else if (!CanBeSeen(*object)) {
                object->PutInPosition();
                // Erasing moves only later entries, which this walk has already passed, so the
                // lower indexes still hold.
                dynamicObjectsList.erase(dynamicObjectsList.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
        elapsedTime = 0;
        checkRunning = false;
        co_await NextFrame{};
    }
    elapsedTime = 0;
    checkRunning = false;
}

} // namespace fc
