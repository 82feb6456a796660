#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace fc {

struct RunningRoutine : Tracked {
    RunningRoutine(Component& owner, Routine body);
    bool IsRunning() const;

    Ref<Component> owner;
    std::uint32_t ownerEpoch;
    Routine body;
    RoutineWait wait;
    bool stopped = false;
};

/// Runs the routines and delayed calls of all components. Internal to the engine.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine body);
    /// A period of 0 calls once.
    void Schedule(Component& owner, std::string_view name, float delay, float period, std::function<void()> call);
    /// An empty name stands for every call of the owner.
    void Cancel(const Component& owner, std::string_view name);
    bool IsScheduled(const Component& owner, std::string_view name) const;

    void RunFrame();
    void RunFixedStep() { Resume(RoutineWait::Kind::FixedStep); }
    void RunEndOfFrame() { Resume(RoutineWait::Kind::EndOfFrame); }
    void DropEnded();

private:
    struct DelayedCall {
        bool Matches(const Component& component, std::string_view wanted) const;

        Ref<Component> owner;
        std::string name;
        double due;
        float period;
        std::function<void()> call;
    };

    void RunDelayedCalls();
    void Resume(RoutineWait::Kind moment);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

} // namespace fc
