#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace fc {

// What a routine can `co_await`, besides another Routine. Await only these plain values, and wait for a condition with
// a loop: g++ 12 destroys twice a temporary lambda or aggregate with a destructor made inside the expression.

struct NextFrame {};
/// After the physics of the next fixed step.
struct NextFixedStep {};
/// After this frame's late updates.
struct EndOfFrame {};
/// Scaled time; at least one frame.
struct Seconds {
    float length;
};
/// Time that runs on while the game is paused.
struct RealSeconds {
    float length;
};

/// Where a started routine stands. Internal to the scheduler.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, FixedStep, EndOfFrame };

    std::coroutine_handle<> resumeAt;
    Kind kind = Kind::Frame;
    double until = 0;
    std::int64_t sinceFrame = 0;
};

/// A coroutine that spreads work over frames; see Component::StartRoutine. Write routines as methods or functions that
/// take their arguments by value: the captures of a lambda are gone after its first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle)
            handle.destroy();
    }

    /// For the scheduler.
    void Bind(RoutineWait& wait);
    bool IsDone() const { return handle.done(); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class Routine::promise_type {
public:
    /// Suspends, and carries on with `next` if there is one.
    struct Transfer : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return next ? next : std::noop_coroutine();
        }
        std::coroutine_handle<> next;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Transfer final_suspend() noexcept { return {{}, caller}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame) { return WaitFor(RoutineWait::Kind::Frame); }
    std::suspend_always await_transform(NextFixedStep) { return WaitFor(RoutineWait::Kind::FixedStep); }
    std::suspend_always await_transform(EndOfFrame) { return WaitFor(RoutineWait::Kind::EndOfFrame); }
    std::suspend_always await_transform(Seconds time) { return WaitFor(RoutineWait::Kind::GameTime, time.length); }
    std::suspend_always await_transform(RealSeconds time) { return WaitFor(RoutineWait::Kind::RealTime, time.length); }
    Transfer await_transform(Routine&& inner);

private:
    friend class Routine;
    std::suspend_always WaitFor(RoutineWait::Kind kind, float seconds = 0);

    RoutineWait* wait = nullptr;
    std::coroutine_handle<> caller;
};

struct RunningRoutine;

/// Refers to a started routine. It may be dropped: the routine runs on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    bool IsRunning() const;
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

} // namespace fc
