#pragma once

#include "engine/core/Global.h"

namespace fc {

/// The moments of a frame at which systems run, in order.
enum class Phase {
    Receive,      ///< Answers from other threads and from the network.
    Input,        ///< Pointer and key events reach widgets and game code.
    BeforeSteps,  ///< Only in a frame with a fixed step: bodies leave their interpolated poses.
    Physics,      ///< In each fixed step, after the components' FixedUpdate.
    AfterSteps,   ///< Every frame, before the components' Update: bodies take their interpolated poses.
    Animation,    ///< After updates, routines and delayed calls; before LateUpdate.
    Presentation, ///< After LateUpdate and destruction: layout, particles, sound. Drawing follows.
};

/// A part of the engine or a service with work to do every frame. It joins the loop when it is made, usually by its
/// first `Global<T>()`, so a program runs only the systems that it uses.
class System {
public:
    System();
    virtual ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void Run(Phase phase) = 0;

    /// For the Engine: runs every system, oldest first.
    static void RunAll(Phase phase);
};

} // namespace fc
