/*
 * Ties coroutines to the RoutineWait that the scheduler reads: an await records there which handle
 * to resume and when.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace fc {

void Routine::Bind(RoutineWait& wait) {
    handle.promise().wait = &wait;
    wait.resumeAt = handle;
}

void Routine::promise_type::unhandled_exception() {
    // Once this returns, the coroutine goes on to its final suspension, so a routine that awaits
    // it carries on.
    Guarded([] { throw; });
}

Routine::promise_type::Transfer Routine::promise_type::await_transform(Routine&& inner) {
    // The inner routine writes to the same wait, so the scheduler resumes the innermost one
    // directly.
    inner.Bind(*wait);
    inner.handle.promise().caller = Handle::from_promise(*this);
    return {{}, inner.handle};
}

std::suspend_always Routine::promise_type::WaitFor(RoutineWait::Kind kind, float seconds) {
    const double now = kind == RoutineWait::Kind::RealTime ? Time::UnscaledNow() : Time::PreciseNow();
    *wait = {Handle::from_promise(*this), kind, now + seconds, Time::FrameCount()};
    return {};
}

bool RoutineHandle::IsRunning() const {
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (routine)
        routine->stopped = true;
}

} // namespace fc
