/*
 * Runs routines and delayed calls at set moments of the frame. Start runs a routine up to its
 * first wait; after that Resume continues it whenever IsDue accepts its wait. Stopping and
 * cancelling only mark an entry, and DropEnded erases it later, so the passes can walk their
 * vectors by index while the code they run starts, stops or schedules more.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

// Frame lengths are floats, so sixty of them may fall a hair short of a second.
constexpr double kSlackSeconds = 1e-6;

bool IsDue(const RoutineWait& wait, RoutineWait::Kind moment) {
    using enum RoutineWait::Kind;
    if (moment != Frame)
        return wait.kind == moment;
    // A wait begun in this frame is never due in it, so even Seconds{0} lasts until a later frame.
    if (wait.sinceFrame == Time::FrameCount())
        return false;
    return wait.kind == Frame || (wait.kind == GameTime && Time::PreciseNow() + kSlackSeconds >= wait.until) ||
           (wait.kind == RealTime && Time::UnscaledNow() + kSlackSeconds >= wait.until);
}

} // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine body)
    : owner(owner), ownerEpoch(owner.routineEpoch), body(std::move(body)) {
    // The parameter has been moved from, so the member is bound. The coroutine keeps the address
    // of `wait`, which is why this object must not move in memory.
    this->body.Bind(wait);
}

bool RunningRoutine::IsRunning() const {
    // Changing the owner's epoch ends all routines it started before, without a search for them.
    return !stopped && owner && owner->routineEpoch == ownerEpoch && !body.IsDone();
}

bool Scheduler::DelayedCall::Matches(const Component& component, std::string_view wanted) const {
    return owner == &component && (wanted.empty() || name == wanted);
}

RoutineHandle Scheduler::Start(Component& owner, Routine body) {
    if (!owner.Owner().IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", owner.Owner().Name());
        return {};
    }
    // The reference outlives a growth of the vector, which moves only the unique_ptrs. The first
    // resume below may itself start routines.
    RunningRoutine& routine = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(body)));
    routine.wait.resumeAt.resume();
    return RoutineHandle(routine);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float delay, float period,
                         std::function<void()> call) {
    calls.push_back({owner, std::string(name), Time::PreciseNow() + delay, period, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls)
        if (call.Matches(owner, name))
            call.owner = nullptr;
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::RunFrame() {
    Resume(RoutineWait::Kind::Frame);
    RunDelayedCalls();
}

void Scheduler::RunDelayedCalls() {
    const double now = Time::PreciseNow();
    // The count is fixed here, so a call scheduled during the pass waits for the next one.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& entry = calls[i];
        if (!entry.owner || now + kSlackSeconds < entry.due)
            continue;
        // The call may schedule others, which moves the entry.
        const std::function<void()> call = entry.call;
        // The next time follows from the planned one, not from now: a call due at 2.0 with period
        // 0.5 that runs at 2.1 is next due at 2.5. This is settled before the call runs, so the
        // call can still cancel itself.
        entry.due += entry.period;
        if (entry.period <= 0)
            entry.owner = nullptr;
        Guarded(call);
    }
}

void Scheduler::Resume(RoutineWait::Kind moment) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->IsRunning() && IsDue(routines[i]->wait, moment))
            routines[i]->wait.resumeAt.resume();
}

void Scheduler::DropEnded() {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

} // namespace fc
