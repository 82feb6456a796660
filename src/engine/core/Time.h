#pragma once

#include "engine/core/Global.h"

#include <cstdint>

namespace fc {

/// Seconds of game time in one physics step.
inline constexpr float kFixedDeltaTime = 0.02f;

/// The clocks of the frame loop, in seconds. Only the Engine advances them.
class Time {
public:
    /// Scaled length of this frame; inside a fixed step, the length of the step.
    static float DeltaTime() { return State().inFixedStep ? kFixedDeltaTime : State().delta; }
    static float UnscaledDeltaTime() { return State().unscaledDelta; }
    /// Scaled time since the engine started; inside a fixed step, the time of the step.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return State().inFixedStep ? State().fixedNow : State().now; }
    static double UnscaledNow() { return State().unscaledNow; }
    /// 0 pauses the game. A change counts from the next frame.
    static float Scale() { return State().scale; }
    static void SetScale(float scale) { State().scale = scale; }
    /// For something that covers the game: holds its time and its sounds still, whatever scale it goes on to set.
    static void SetSuspended(bool suspended) { State().suspended = suspended; }
    static bool IsSuspended() { return State().suspended; }
    static std::int64_t FrameCount() { return State().frameCount; }
    static bool InFixedStep() { return State().inFixedStep; }
    /// How far the frame has run past the last fixed step, 0..1.
    static float StepFraction() { return static_cast<float>((State().now - State().fixedNow) / kFixedDeltaTime); }

private:
    friend class Engine;

    struct Clocks {
        double now = 0, unscaledNow = 0, fixedNow = 0;
        float delta = 0, unscaledDelta = 0, scale = 1;
        std::int64_t frameCount = 0;
        bool inFixedStep = false, suspended = false;
    };
    static Clocks& State() { return Global<Clocks>(); }
};

} // namespace fc
