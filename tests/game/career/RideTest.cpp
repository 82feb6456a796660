// Career rides in a real city: the controller, its markers and the people it sends to the car.

#include "game/career/ActiveZoneManager.h"
#include "game/career/DestinationPoint.h"
#include "game/career/MissionManager.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/city/routes/PathManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/people/CabMan.h"
#include "game/vehicle/Car.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class RideTest : public GameTest {
protected:
    void Enter(GameMode mode, GameCities city = GameCities::NewYork) {
        StartGame();
        Status().gameType = GameType::Career;
        Status().SetGameMode(mode);
        Status().SetCurrentCity(city);
        Scenes::LoadNow(EnumName(city));
        RunFor(1);
        // The first-run tips.
        CloseCard();
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static MissionManager& Rides() { return *MissionManager::Instance(); }
    static Car& TheCar() { return *Level().playerCar; }

    /// Draws the car up at the kerb beside the pavement point, at rest, as if it had been driven there.
    void ParkBeside(const GameObject& kerb) {
        const Vec3 along = kerb.Right();
        TheCar().Respawn(kerb.Position() + kerb.Forward() * 3.2f - along * 1.5f + kUp * 0.3f, LookRotation(along));
        TheCar().FreezeCar(false);
        RunFor(1.5f);
    }

    std::vector<PickupPoint*> Pickups() {
        std::vector<PickupPoint*> found;
        for (const Ref<DestinationPoint>& marker : Rides().Markers().Markers())
            if (auto* pickup = dynamic_cast<PickupPoint*>(marker.Get()); pickup && pickup->Owner().IsActive())
                found.push_back(pickup);
        return found;
    }

    /// Closes whatever popup is open over the HUD, as the player would.
    void CloseCard() {
        for (int tries = 0; tries < 4 && WaitFor("CloseButton", 2); ++tries) {
            Click("CloseButton");
            RunFor(1);
        }
    }
};

TEST_F(RideTest, ATaxiRideGoesFromTheKerbToTheDestination) {
    Enter(GameMode::Taxi);
    ASSERT_TRUE(MissionManager::Instance());
    EXPECT_EQ(Rides().ActiveMission(), GameMissions::SearchTaxiMission);
    for (int change = 0; change < 6 && Pickups().empty(); ++change)
        Rides().UpdateOnTileChanged();
    ASSERT_FALSE(Pickups().empty()) << "a tile change places a waiting client";

    PickupPoint& pickup = *Pickups().front();
    GenericMan* client = pickup.man;
    ASSERT_TRUE(client);
    EXPECT_EQ(client->CharacterState, ManState::WaitForCab);
    ASSERT_TRUE(client->target);
    ParkBeside(client->target->Owner());
    ASSERT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::Driving; }, 40))
        << EnumName(Rides().ActiveMission());
    EXPECT_EQ(Rides().CurrentMan(), client) << "the client who waited is the one who rides";
    const float timeAtStart = Rides().TimeLeft();
    EXPECT_GT(timeAtStart, 0);
    RunFor(2);
    EXPECT_EQ(Rides().TimeLeft(), timeAtStart) << "the clock waits for the card";
    CloseCard();
    RunFor(1);
    EXPECT_LT(Rides().TimeLeft(), timeAtStart);

    const PathManager& map = *Level().pathManager;
    ASSERT_EQ(map.GetCurrentPathTarget(), PathTargets::Destination);
    ASSERT_TRUE(Rides().Destination());
    ParkBeside(Rides().Destination()->Owner());
    ASSERT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::SearchTaxiMission; }, 40))
        << EnumName(Rides().ActiveMission());
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace fc
