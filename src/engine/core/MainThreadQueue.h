#pragma once

#include <functional>
#include <memory>

namespace fc {

/// Hands work to the main thread, which runs it at the start of its next frame. Make it on the main thread; copies
/// may then be used from any thread, and harmlessly outlive the engine.
class MainThreadQueue {
public:
    MainThreadQueue();

    void Post(std::function<void()> work) const;

private:
    struct Inbox;
    class Pump;
    std::shared_ptr<Inbox> inbox;
};

} // namespace fc
