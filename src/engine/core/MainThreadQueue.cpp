/*
 * Carries work to the main thread through a locked list that the Pump shares with every queue. The
 * Pump takes the whole list in the Receive phase and runs it after the lock is released, so work
 * may itself call Post; what it adds waits for the next Receive.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Fault.h"
#include "engine/core/System.h"

#include <mutex>
#include <vector>

namespace fc {

struct MainThreadQueue::Inbox {
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::move(work);
    }

    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

class MainThreadQueue::Pump : public System {
public:
    // Drops waiting work now, as surviving queue copies keep the inbox itself alive.
    ~Pump() override { inbox->Take(); }

    void Run(Phase phase) override {
        if (phase == Phase::Receive)
            for (const std::function<void()>& work : inbox->Take())
                Guarded(work);
    }

    const std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

MainThreadQueue::MainThreadQueue() : inbox(Global<Pump>().inbox) {}

void MainThreadQueue::Post(std::function<void()> work) const {
    const std::scoped_lock lock(inbox->mutex);
    inbox->work.push_back(std::move(work));
}

} // namespace fc
