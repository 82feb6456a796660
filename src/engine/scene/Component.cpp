/*
 * Brings a component's hooks in line with its own switch and its object's activity. A change of
 * either ends in RefreshHooks, which compares the wanted state with the one recorded in hookState
 * and calls the hooks that bridge the two. Routines and timed calls go to the global Scheduler
 * along with the component they belong to.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace fc {

void Component::SetEnabled(bool enabled) {
    enabledSelf = enabled;
    RefreshHooks();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Global<Scheduler>().Start(*this, std::move(routine));
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    Global<Scheduler>().Schedule(*this, name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call) {
    Global<Scheduler>().Schedule(*this, name, delay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Global<Scheduler>().Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Global<Scheduler>().IsScheduled(*this, name);
}

void Component::RefreshHooks() {
    World& world = Global<World>();
    const auto present = [this] { return !hookState.dying && gameObject->IsActiveInHierarchy(); };
    if (!hookState.created) {
        if (!present() || world.DeferCreation(*this))
            return;
        // Set before the hook, so that a SetEnabled inside OnCreate cannot run it a second time.
        hookState.created = true;
        Guarded([this] { OnCreate(); });
    }

    // Worked out afresh, since OnCreate may have switched the component or its object off;
    // OnEnable is then skipped.
    const bool live = enabledSelf && present();
    if (live == hookState.live)
        return;
    hookState.live = live;
    if (live)
        world.Enlist(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

} // namespace fc
