/*
 * Checks against a table of car positions which start point FreeStartPoint picks.
 */
#include "game/multiplayer/StartSpots.h"

#include <gtest/gtest.h>

#include <vector>

namespace fc {
namespace {

TEST(StartSpots, AFreeStartPointIsTheOneFarthestFromEveryCarOnTheGround) {
    const std::vector<Vec3> points{{0, 0, 0}, {100, 0, 0}, {0, 0, 300}};
    struct Case {
        const char* what;
        std::vector<Vec3> cars;
        std::optional<std::size_t> free;
    };
    // With a car at {1, 5, 0}, the second point is 99 away and the third about 300, so index 2
    // wins. A point within the clearance of a car counts as taken, and with none left the result
    // is empty.
    const Case cases[] = {
        {"nobody there: the first", {}, 0},
        {"one car on the first", {{1, 5, 0}}, 2},
        {"height does not count", {{0, 40, 299}}, 1},
        {"cars on two, the third is free", {{0, 0, 0}, {0, 0, 300}}, 1},
        {"every point taken", {{0, 0, 0}, {100, 0, 3}, {2, 0, 300}}, std::nullopt},
        {"a car just outside the clearance leaves its point free",
         {{0, 0, 0}, {100, 0, 0}, {0, 0, 300 + StartSpots::kOverlapMetres + 0.5f}},
         2},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FreeStartPoint(points, each.cars, StartSpots::kOverlapMetres), each.free) << each.what;
}

} // namespace
} // namespace fc
