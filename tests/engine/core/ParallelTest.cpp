/*
 * Checks the two promises of ParallelFor: it returns after one call for each index, and an
 * exception from a body reaches the caller. The counters are atomic because bodies may run at the
 * same time.
 */
#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace fc {
namespace {

TEST(Parallel, EachIndexRunsOnceAndAllHaveRunOnReturn) {
    // Covers no work at all, a single index, and far more indices than there are likely to be
    // threads.
    for (const int count : {0, 1, 3, 1000}) {
        std::vector<std::atomic<int>> runs(count);
        ParallelFor(count, [&](int index) { ++runs[index]; });
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(runs[index], 1) << index << " of " << count;
    }
}

TEST(Parallel, AThrowingBodyIsThrownAgainOnceTheOthersHaveStopped) {
    std::atomic<int> running{0};
    EXPECT_THROW(ParallelFor(64,
                             [&](int index) {
                                 // The throw skips the decrement below, so a count above 1 after
                                 // the call would mean that another body was still running.
                                 ++running;
                                 if (index == 5)
                                     throw std::runtime_error("five");
                                 --running;
                             }),
                 std::runtime_error);
    EXPECT_EQ(running, 1); // only the thrower left its body early
}

} // namespace
} // namespace fc
