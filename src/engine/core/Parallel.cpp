#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace fc {
namespace {

/// More would mostly wait for memory; the machine also draws, and a software rasteriser has threads of its own.
constexpr int kMostThreads = 8;

} // namespace

int ParallelThreads() {
    static const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
    return threads;
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    const int helpers = std::min(count, ParallelThreads()) - 1;
    if (helpers <= 0) {
        for (int index = 0; index < count; ++index)
            body(index);
        return;
    }
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto work = [&] {
        for (int index = next++; index < count; index = next++) {
            try {
                body(index);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                next = count; // the rest would be thrown away
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        for (int helper = 0; helper < helpers; ++helper)
            threads.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace fc
