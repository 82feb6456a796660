/*
 * Makes timers as child objects and finds them again by object name. The search comes first, so a
 * running timer keeps its duration and callback, and the new arguments go unused.
 */
#include "game/core/time/TimeManagerWrapper.h"

#include "engine/scene/GameObject.h"

namespace fc {

TimeManager& TimeManagerWrapper::CreateNewTimeManager(const std::string& name, double time,
                                                      TimeManager::Callback method, bool writeInSave, bool autodestroy,
                                                      bool nameWithIndex) {
    for (TimeManager* running : Owner().GetComponentsInChildren<TimeManager>())
        if (running->Owner().Name() == name)
            return *running;

    // Counts each timer made, suffixed or not. The suffix is for the object alone; the save uses
    // the plain name.
    const int number = nr++;
    const std::string objectName = autodestroy && nameWithIndex ? name + "_" + std::to_string(number) : name;
    auto& timer = Owner().CreateChild(objectName).AddComponent<TimeManager>();
    timer.Init(name, time, std::move(method), writeInSave, autodestroy);
    return timer;
}

} // namespace fc
