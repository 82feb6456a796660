#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace fc {
namespace {

/// More would mostly wait for memory; the machine also draws, and a software rasteriser has threads of its own.
constexpr int kMostThreads = 8;

/// One loop that the pool's threads share with the thread that asked for it.
struct Job {
    int count = 0;
    const std::function<void(int)>* body = nullptr;
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;

    void Work() {
        for (int index = next++; index < count; index = next++) {
            try {
                (*body)(index);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                next = count; // the rest would be thrown away
            }
        }
    }
};

/// Threads made once and parked between loads: making threads for every loop costs more than some loops take, and
/// threads that come and go by the hundred trip the leak checker's scan at exit. They live as long as the program.
class Pool {
public:
    explicit Pool(int helpers) {
        for (int helper = 0; helper < helpers; ++helper)
            std::thread([this] { Serve(); }).detach();
    }

    /// Runs the job on the pool and the calling thread. Another loop that is already running (on another thread, or
    /// around this one) keeps the pool, and this one then runs on its caller alone.
    bool TryRun(Job& job, int helpers) {
        if (insideLoop)
            return false;
        const std::unique_lock running(busy, std::try_to_lock);
        if (!running.owns_lock())
            return false;
        insideLoop = true;
        {
            const std::scoped_lock lock(mutex);
            current = &job;
            wanted = helpers;
            ++round;
        }
        wake.notify_all();
        job.Work();
        std::unique_lock lock(mutex);
        // Helpers that have not joined yet will find the loop finished; wait only for those inside it.
        wanted = 0;
        done.wait(lock, [&] { return inside == 0; });
        current = nullptr;
        insideLoop = false;
        return true;
    }

private:
    void Serve() {
        insideLoop = true;
        long seen = 0;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return round != seen && wanted > 0; });
            seen = round;
            --wanted;
            ++inside;
            Job& job = *current;
            lock.unlock();
            job.Work();
            lock.lock();
            if (--inside == 0)
                done.notify_all();
        }
    }

    /// On a pool thread, or on a thread whose loop holds the pool: a loop inside runs on its caller alone.
    static thread_local bool insideLoop;
    std::mutex busy;
    std::mutex mutex;
    std::condition_variable wake, done;
    Job* current = nullptr;
    long round = 0;
    int wanted = 0, inside = 0;
};

thread_local bool Pool::insideLoop = false;

Pool& ThePool() {
    // Never destroyed: its threads may still be parked in it while the program ends.
    static Pool& pool = *new Pool(ParallelThreads() - 1);
    return pool;
}

} // namespace

int ParallelThreads() {
    static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    return threads;
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    const int helpers = std::min(count, ParallelThreads()) - 1;
    Job job;
    job.count = count;
    job.body = &body;
    if (helpers <= 0 || !ThePool().TryRun(job, helpers))
        job.Work();
    if (job.failure)
        std::rethrow_exception(job.failure);
}

} // namespace fc
