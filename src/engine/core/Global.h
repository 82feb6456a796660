#pragma once

#include <functional>
#include <memory>

namespace fc {

/// Runs when the Engine shuts down, after every object is gone; the newest runs first.
void AtShutdown(std::function<void()> action);

/// The one T of the running engine: made on first use and destroyed at shutdown, so that the next run starts afresh.
/// All class-wide state lives in one of these, usually a struct that is private to a source file.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (instance == nullptr) [[unlikely]] {
        auto made = std::make_shared<T>();
        instance = made.get();
        AtShutdown([made]() mutable {
            made.reset();
            instance = nullptr;
        });
    }
    return *instance;
}

/// For the Engine.
void RunShutdownActions();

} // namespace fc
