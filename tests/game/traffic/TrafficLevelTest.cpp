/*
 * Loads the real New York level and checks that it fills its streets itself and carries a change
 * of hour through to vehicles already driving. The hour is moved on twice through the level, and
 * after each step the test reads the shared game status, the two traffic managers and the lamps of
 * the vehicles listed.
 */
#include "game/city/level/LevelManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/traffic/RoadVehicle.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "support/GameTest.h"

namespace fc {
namespace {

/// A free ride in New York, where the lamps also come on at sunset once the hour has changed.
class TrafficLevelTest : public GameTest {
protected:
    TrafficLevelTest() {
        StartGame();
        Status().gameType = GameType::FreeRide;
        Status().timeOfDay = TimeOfDay::Midday;
        Status().SetCurrentCity(GameCities::NewYork);
        Scenes::LoadNow(EnumName(GameCities::NewYork));
        RunFrames(2);
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
};

TEST_F(TrafficLevelTest, TheLevelFillsItsStreetsAndRetunesThemToTheHour) {
    ASSERT_TRUE(Level().trafficManager && Level().trafficBycicleManager);
    TrafficManager& traffic = *Level().trafficManager;
    TrafficBycicleManager& bicycles = *Level().trafficBycicleManager;
    EXPECT_EQ(bicycles.maxNumberOfVehicles, 3);
    // Vehicles must be on the road first, or the loops over the list would pass without checking
    // one.
    ASSERT_TRUE(RunUntil([&] { return traffic.BotInfoList().size() >= 5 && !bicycles.BotInfoList().empty(); }, 20));
    for (const BotInfo& info : traffic.BotInfoList())
        EXPECT_FALSE(dynamic_cast<const RoadVehicle&>(*info.bot).IsNight());

    // Each call moves the hour one step: from midday to sunset here, and from sunset to night
    // below.
    Level().ChangeLightmap();
    ASSERT_EQ(Status().timeOfDay, TimeOfDay::SunsetSunrise);
    // These vehicles may have been placed at midday, so the change has to reach them and not just
    // later arrivals.
    for (const BotInfo& info : traffic.BotInfoList()) {
        const auto& vehicle = dynamic_cast<const RoadVehicle&>(*info.bot);
        EXPECT_TRUE(vehicle.IsNight() && vehicle.frontLights->IsActive()) << info.bot->Owner().Name();
    }

    Level().ChangeLightmap();
    ASSERT_EQ(Status().timeOfDay, TimeOfDay::Night);
    EXPECT_EQ(bicycles.maxNumberOfVehicles, 0);
    EXPECT_FALSE(bicycles.IsNight()) << "it keeps the hour it was built for, and places no bicycle at night";
    EXPECT_TRUE(traffic.IsNight());
    const auto target = [&](TrafficParticipants type) {
        // The result of the search is used unchecked, so the kind asked for must have a row in the
        // balance list.
        return std::ranges::find(traffic.TrafficBalanceList(), type, &TrafficBalance::type)->participantsNumberToReach;
    };
    EXPECT_EQ(target(TrafficParticipants::RegularCar), 4);
    EXPECT_EQ(target(TrafficParticipants::Motorcycle), 1);
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace fc
