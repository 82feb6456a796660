/*
 * Runs all tests and compares the fault count before and after each, so that a fault which no
 * assertion notices still fails the test during which it happened.
 */
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

class FailOnFault : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { faultsBefore = fc::FaultCount(); }
    void OnTestEnd(const testing::TestInfo&) override { EXPECT_EQ(fc::FaultCount(), faultsBefore) << "See the log"; }

    int faultsBefore = 0;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFault);
    fc::Log::SetThreshold(fc::Log::Level::Warning);
    return RUN_ALL_TESTS();
}
