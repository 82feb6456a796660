// Career rides in a real city: the controller, its markers and the people it sends to the car.

#include "engine/physics/Rigidbody.h"
#include "game/career/ActiveZoneManager.h"
#include "game/career/ClientProfile.h"
#include "game/career/DestinationPoint.h"
#include "game/career/MissionManager.h"
#include "game/career/scoring/HappinessManager.h"
#include "game/career/scoring/RideTimeManager.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/PossibleDestinations.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/city/routes/PathManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/menus/MapPopup.h"
#include "game/people/CabMan.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/vehicle/Car.h"
#include "support/GameTest.h"

namespace fc {
namespace {

// Each test enters a career mode in a city and then works through these helpers: a client is
// found, the car is put beside him, and RunUntil lets the game run on until the controller has
// reacted. Tests that depend on a client's status or personality write it into his card before the
// car draws up, so that it is in place when he decides and when the ride is set up.
class RideTest : public GameTest {
protected:
    // Mode and city go into the status before the scene is loaded, so that the level starts with
    // both in place. The scene is found by the name of the city's enumerator.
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

    // These accessors need a loaded city. The test that leaves for the garage asks
    // MissionManager::Instance() directly, since Rides() would dereference null there.
    static LevelManager& Level() { return *LevelManager::Instance(); }
    static MissionManager& Rides() { return *MissionManager::Instance(); }
    static Car& TheCar() { return *Level().playerCar; }

    /// Draws the car up at the kerb beside the pavement point, at rest, as if it had been driven there.
    void ParkBeside(const GameObject& kerb) {
        // The car faces along the kerb's right. Seen from the kerb it stands 3.2 out along
        // Forward, 1.5 back against Right and 0.3 up, and the 1.5 s that follow let it come down
        // and settle.
        const Vec3 along = kerb.Right();
        TheCar().Respawn(kerb.Position() + kerb.Forward() * 3.2f - along * 1.5f + kUp * 0.3f, LookRotation(along));
        TheCar().FreezeCar(false);
        RunFor(1.5f);
    }

    // A marker counts while its object is active. One of another kind, or a null one, fails the
    // cast and is passed over. The result is a snapshot, so tests call this again after each
    // change instead of keeping the list.
    std::vector<PickupPoint*> Pickups() {
        std::vector<PickupPoint*> found;
        for (const Ref<DestinationPoint>& marker : Rides().Markers().Markers())
            if (auto* pickup = dynamic_cast<PickupPoint*>(marker.Get()); pickup && pickup->Owner().IsActive())
                found.push_back(pickup);
        return found;
    }

    /// Changes tiles until somebody waits.
    PickupPoint* AClientWaits() {
        // Nothing changes if somebody waits already. Otherwise up to ten tile changes are tried,
        // so a single one that places nobody does not fail the test. The result is null when all
        // ten were in vain, which callers check before they use it.
        for (int change = 0; change < 10 && Pickups().empty(); ++change)
            Rides().UpdateOnTileChanged();
        return Pickups().empty() ? nullptr : Pickups().front();
    }

    /// Stops beside a waiting client, who gets in; the card is still open.
    GenericMan* Board(PickupPoint& pickup) {
        // The client is read from the marker before the car moves up. The check below is an EXPECT
        // because a fatal ASSERT cannot stand in a function that returns a value; after a failure
        // the caller still gets the client and goes on.
        GenericMan* client = pickup.man;
        ParkBeside(client->target->Owner());
        EXPECT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::Driving; }, 40))
            << EnumName(Rides().ActiveMission());
        return client;
    }

    // Needs a ride with a destination. The end is recognised by SearchMission() and not by a fixed
    // mission, so the helper is not tied to the taxi mode.
    void DropOff() {
        ParkBeside(Rides().Destination()->Owner());
        EXPECT_TRUE(RunUntil([&] { return Rides().ActiveMission() == MissionManager::SearchMission(); }, 40))
            << EnumName(Rides().ActiveMission());
    }

    // Hands out the card itself and not a copy, so what a test writes here is what the man carries
    // from then on. He must have a ClientProfile.
    static ClientCard& CardOf(GenericMan& man) { return man.Owner().GetComponent<ClientProfile>()->card; }

    /// Closes whatever popup is open over the HUD, as the player would.
    void CloseCard() {
        // Popups can follow one another, so up to four are closed in turn. The loop ends at the
        // first wait that finds no button, which lets callers use it where nothing may be open.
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
    // The readings are compared for equality: two seconds with the card open must take nothing
    // off. Once the card is closed, one second is enough to bring the time below the first
    // reading.
    const float timeAtStart = Rides().TimeLeft();
    EXPECT_GT(timeAtStart, 0);
    RunFor(2);
    EXPECT_EQ(Rides().TimeLeft(), timeAtStart) << "the clock waits for the card";
    ASSERT_TRUE(WaitFor("CloseButton"));
    PressBack();
    RunFor(1);
    EXPECT_EQ(GameObject::Find("ClientProfilePopup"), nullptr) << "the back key closes the card";
    EXPECT_LT(Rides().TimeLeft(), timeAtStart);

    const PathManager& map = *Level().pathManager;
    ASSERT_EQ(map.GetCurrentPathTarget(), PathTargets::Destination);
    ASSERT_TRUE(Rides().Destination());
    ParkBeside(Rides().Destination()->Owner());
    ASSERT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::SearchTaxiMission; }, 40))
        << EnumName(Rides().ActiveMission());
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, TheClientWhoBoardsStaysTheOneWhateverTheTilesDo) {
    Enter(GameMode::Taxi);
    PickupPoint* first = AClientWaits();
    ASSERT_TRUE(first);
    // AClientWaits may leave more than one client behind, so the next change is measured against
    // this count and not against a fixed 2.
    const int waiting = static_cast<int>(Pickups().size());
    Rides().UpdateOnTileChanged();
    EXPECT_EQ(static_cast<int>(Pickups().size()), waiting + 1) << "each tile change places one more";

    GenericMan* client = first->man;
    CardOf(*client).socialStatus = SocialStatus::Regular;
    ParkBeside(client->target->Owner());
    // The wait ends as soon as the controller has chosen somebody and does not go on to Driving.
    // The three tile changes below therefore come after the choice, when a newly placed client
    // could take the chosen one's place.
    ASSERT_TRUE(RunUntil([&] { return Rides().CurrentMan() != nullptr; }, 5));
    // Read back from the controller and not assumed to be the first client: a second one waits by
    // now and may be the one chosen.
    GenericMan* boarding = Rides().CurrentMan();
    EXPECT_TRUE(Pickups().empty()) << "the other clients are told to walk on";
    for (int change = 0; change < 3; ++change)
        Rides().UpdateOnTileChanged();
    EXPECT_EQ(Rides().CurrentMan(), boarding);
    ASSERT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::Driving; }, 40));
    EXPECT_EQ(Rides().CurrentMan(), boarding);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, AVipRefusesARegularCarAndWalksOn) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    GenericMan* vip = pickup->man;
    // The refusal needs both halves: a VIP on the card, written before the car draws up, and a car
    // for which IsVipCar() is false.
    CardOf(*vip).socialStatus = SocialStatus::VIP;
    ASSERT_FALSE(TheCar().IsVipCar());
    ParkBeside(vip->target->Owner());
    ASSERT_TRUE(RunUntil([] { return GameObject::Find("RejectCarPopup") != nullptr; }, 5));
    // A refusal is no ride, so the mission must still be the search and the man must be back to
    // walking while the popup is open.
    EXPECT_EQ(Rides().ActiveMission(), GameMissions::SearchTaxiMission);
    EXPECT_EQ(vip->CharacterState, ManState::FreeWalk);
    EXPECT_FALSE(Pickups().empty()) << "new clients are placed at once";
    EXPECT_TRUE(WaitFor("ClosePopup"));
    Click("ClosePopup");
    EXPECT_TRUE(RunUntil([] { return GameObject::Find("RejectCarPopup") == nullptr; }, 3));
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, WhereMarkersOverlapTheClientWhoWillRideBoardsThoughAVipWaitsNearer) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    GenericMan* regular = pickup->man;
    CardOf(*regular).socialStatus = SocialStatus::Regular;
    // A VIP waits at a marker of his own, a step nearer the road: the car draws up inside both.
    WaypointPeople& point = *regular->target;
    GenericMan* vip = Level().trafficPeopleManager->AddHuman(point, TheCar().GetCarTransform(), SocialStatus::VIP);
    ASSERT_TRUE(vip);
    // ParkBeside stops the car 3.2 forward of the point and 1.5 back. On the level that is about
    // 1.9 from the VIP, at 2.0 forward, and about 3.5 from the point itself, so a choice by
    // distance alone would pick the VIP.
    vip->Owner().SetPosition(point.Position() + point.Owner().Forward() * 2.0f);
    // His marker goes on the regular client's own waypoint, so one stop of the car serves both and
    // the controller has to choose by who will accept the car.
    Rides().Markers().AddParkingPoint(point.Position(), *vip);
    ASSERT_FALSE(TheCar().IsVipCar());

    ParkBeside(point.Owner());
    ASSERT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::Driving; }, 40))
        << EnumName(Rides().ActiveMission());
    EXPECT_EQ(Rides().CurrentMan(), regular);
    EXPECT_EQ(GameObject::Find("RejectCarPopup"), nullptr);
    EXPECT_NE(vip->CharacterState, ManState::GoToCab) << "the VIP is left to walk on";
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, AnUrgentRideThatRunsOutOfTimeEndsWhereTheCarIs) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    ClientCard& card = CardOf(*pickup->man);
    // Both fields are set before Board, because the ride's time already has its starting value
    // when he is aboard. Regular keeps him from refusing the car.
    card.personality = Personality::VeryHurried;
    card.socialStatus = SocialStatus::Regular;
    Board(*pickup);
    // The clock stands still while the card is open, so without this the wait for the time to run
    // out would end in failure.
    CloseCard();
    EXPECT_LT(Rides().TimeLeft(), RideTimeManager::GetTime(1)) << "the time is cut";
    // Taken after boarding, and the car is not moved again. Staying within 2 of this place shows
    // that the ride ended on the spot and not at the destination.
    const Vec3 stoppedAt = TheCar().GetCarPosition();
    // The clock runs out while the car stands far from the destination.
    ASSERT_TRUE(RunUntil([&] { return Rides().UrgentMissionFailed(); }, 700));
    EXPECT_TRUE(RunUntil([&] { return Rides().ActiveMission() == GameMissions::SearchTaxiMission; }, 30))
        << "he gets out here and the ride counts as done";
    EXPECT_LT(Distance(TheCar().GetCarPosition(), stoppedAt), 2);
    EXPECT_EQ(Rides().GetHappinesslevel(), ToInt(HappinessLevel::Angry));
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, AnUndecidedClientChangesHisMindOnce) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    ClientCard& card = CardOf(*pickup->man);
    card.personality = Personality::Undecided;
    card.socialStatus = SocialStatus::Regular;
    Board(*pickup);
    CloseCard();
    // The list grows when the destination differs from the last one recorded, so a size of 2 after
    // eight tile changes means exactly one change of mind. A switch back to the first place would
    // make it 3.
    std::vector<WaypointPeople*> destinations{Rides().Destination()};
    const int xpAtStart = Rides().GetXP();
    for (int change = 0; change < 8; ++change) {
        Rides().UpdateOnTileChanged();
        if (Rides().Destination() != destinations.back())
            destinations.push_back(Rides().Destination());
    }
    EXPECT_EQ(destinations.size(), 2u) << "on the fourth step, and only then";
    EXPECT_GT(Rides().GetXP(), xpAtStart) << "the new route adds experience";
    // The route must follow the new destination; a path left as it was would still end at the
    // first one.
    EXPECT_EQ(Level().pathManager->GetDestinationPosition(), Rides().Destination()->Position());
    DropOff();
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, CancellingFromTheMapEndsOnlyTheRideUnderWay) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    CardOf(*pickup->man).socialStatus = SocialStatus::Regular;
    GenericMan* first = Board(*pickup);
    CloseCard();
    // The first ride is carried to its end, so that the controller has had a client but nobody is
    // aboard when the cancel comes.
    DropOff();
    CloseCard();
    ASSERT_TRUE(RunUntil([&] { return first->CharacterState == ManState::FreeWalk; }, 20));
    // Read directly before the cancel, and the test runs no frames in between, so his own steps do
    // not count. A larger distance would mean that the cancel had moved him.
    const Vec3 walkingOn = first->Owner().Position();
    // With nobody aboard, a cancel leaves the last client be.
    MissionManager::TriggerMissionChangedEvent(ReasonToChange::MissionCanceled);
    EXPECT_LT(Distance(first->Owner().Position(), walkingOn), 1);

    PickupPoint* next = AClientWaits();
    ASSERT_TRUE(next);
    CardOf(*next->man).socialStatus = SocialStatus::Regular;
    GenericMan* second = Board(*next);
    CloseCard();
    // The player taps a gas station on the map and says yes.
    Click("MapBG");
    ASSERT_TRUE(WaitFor("GasStationPin"));
    Click("GasStationPin");
    ASSERT_TRUE(WaitFor("YesButton"));
    Click("YesButton");
    EXPECT_EQ(Rides().ActiveMission(), GameMissions::SearchTaxiMission);
    EXPECT_GT(Distance(second->Owner().Position(), TheCar().GetCarPosition()), 500) << "the client is gone";
    // The yes does two things: it ends the ride and turns the route to the station. The target
    // must therefore be Utility, neither the old destination nor empty.
    EXPECT_EQ(Level().pathManager->GetCurrentPathTarget(), PathTargets::Utility);
    EXPECT_FALSE(Pickups().empty()) << "new clients at once";
    PressBack();
    EXPECT_TRUE(RunUntil([] { return GameObject::Find("MapPopup") == nullptr; }, 3)) << "the back key closes the map";
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, AClientWhoStopsWaitingTakesHisMarkerAway) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    int lost = 0;
    GameObject& listener = GameObject::Create("Listener");
    // One number checks both the count and the argument: a man lost while still waiting adds 1,
    // one already going to the cab adds 100. The 1 expected below thus means a single event with
    // false; two such events would give 2.
    MissionManager::OnManKilled().Add(&listener, [&](bool wasGoingToCab) { lost += wasGoingToCab ? 100 : 1; });
    dynamic_cast<CabMan&>(*pickup->man).StopWaitingForCab();
    RunFrames(2);
    EXPECT_EQ(lost, 1);
    // The marker is switched off but can still be read through the old pointer. The trigger state
    // has to be clear as well, since nobody is left to board.
    EXPECT_FALSE(pickup->Owner().IsActive());
    EXPECT_FALSE(Rides().Markers().IsInTrigger());
}

TEST_F(RideTest, TheControllerLivesAndDiesWithTheLevel) {
    Enter(GameMode::Taxi);
    EXPECT_TRUE(MissionManager::Instance());
    Scenes::LoadNow("Garage");
    RunFrames(2);
    EXPECT_EQ(MissionManager::Instance(), nullptr);
    // Both triggers are static, so they can be called with no controller alive. They must then do
    // nothing and raise no fault.
    MissionManager::TriggerPenaltyEvent(PenaltyReason::HitCar);
    MissionManager::TriggerMissionChangedEvent(ReasonToChange::CarParked);
    EXPECT_EQ(FaultCount(), 0) << "the events fall on nobody";
}

TEST_F(RideTest, ARideHailingCallIsTakenFromTheHud) {
    Enter(GameMode::Uber);
    Rides().UpdateOnTileChanged();
    const PathManager& map = *Level().pathManager;
    const auto listed = map.GetUberMissions();
    ASSERT_FALSE(listed.empty());
    EXPECT_LE(listed.size(), 5u);
    EXPECT_EQ(listed.front().socialStatus, SocialStatus::VIP) << "the first one or two are VIPs";
    // In taxi mode each tile change adds a client. Here the clients come as a set, so a second
    // change must leave the count as it was.
    const std::size_t markers = Pickups().size();
    Rides().UpdateOnTileChanged();
    EXPECT_EQ(Pickups().size(), markers) << "no more until the set is cleared";

    // The first call comes 20 s after the clients are listed.
    ASSERT_TRUE(WaitFor("AcceptClient", 25));
    Click("AcceptClient");
    EXPECT_EQ(map.GetCurrentPathTarget(), PathTargets::Client);
    EXPECT_EQ(Pickups().size(), 1u) << "only the chosen client still waits";
    // The list may hold nothing but VIPs, and then there is no regular client to take. The
    // position is checked just when there is one, by comparing the remaining marker with the end
    // of the route.
    const bool anyRegular =
        std::ranges::any_of(listed, [](const Client& client) { return client.socialStatus == SocialStatus::Regular; });
    if (anyRegular) {
        EXPECT_LT(Distance(Pickups().front()->Owner().Position(), map.GetDestinationPosition()), 1)
            << "a taxi takes the first regular client";
    }
    PickupPoint& chosen = *Pickups().front();
    // With a list of VIPs alone the chosen client is one too and could refuse the car. The changed
    // card lets Board work in either case.
    CardOf(*chosen.man).socialStatus = SocialStatus::Regular;
    Board(chosen);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(RideTest, TheDestinationSearchEndsEvenWhenEveryPlaceIsNear) {
    Enter(GameMode::Taxi);
    // This is a reference to the level's own list, so the sort and the cuts below change what
    // FindADestination has to choose from.
    auto& places = Level().Owner().Require<PossibleDestinations>().possibleDestinations;
    const Vec3 car = TheCar().GetCarPosition();
    // Sorted nearest first, the two places kept are the closest. The farther one is asserted to
    // lie below the least distance, which covers the nearer one too, so no place qualifies and the
    // search has to settle for the best it has.
    std::ranges::sort(places, {}, [car](const Ref<WaypointPeople>& place) { return Distance(place->Position(), car); });
    places.resize(2);
    ASSERT_LT(Distance(places[1]->Position(), car), MissionManager::kLeastDestinationMetres);
    // No tile under the car, so the rings round it find nothing either.
    Level().roadsManager->currentTile = nullptr;
    EXPECT_EQ(Rides().FindADestination(), places[1].Get()) << "the farthest that there is";
    places.clear();
    EXPECT_EQ(Rides().FindADestination(), nullptr) << "and none when there is none";
}

TEST_F(RideTest, ACarTowedToAPumpMidRideIsRoutedOnFromThere) {
    Enter(GameMode::Taxi);
    PickupPoint* pickup = AClientWaits();
    ASSERT_TRUE(pickup);
    Board(*pickup);
    CloseCard();
    ASSERT_EQ(Rides().ActiveMission(), GameMissions::Driving);

    // The tank runs dry; paid in money, the car is brought to the nearest pump and the route starts there.
    TheCar().Refill(-1);
    ASSERT_TRUE(WaitFor("BuyButton"));
    Click("BuyButton");
    RunFor(1.5f);
    const PathManager& map = *Level().pathManager;
    // Measured from where the car stands after the tow, so the check below says that it has been
    // brought to a pump.
    const auto nearest = std::ranges::min_element(map.GetGasStations(), {}, [&](const MapObject& station) {
        return Distance(station.position3D, TheCar().GetCarPosition());
    });
    EXPECT_LT(Distance(nearest->position3D, TheCar().GetCarPosition()), 2);
    EXPECT_EQ(Rides().ActiveMission(), GameMissions::Driving) << "the client stays aboard";
    ASSERT_FALSE(map.GetPath().empty());
    const Vec3 pump = nearest->position3D;
    // The route is kept in map units, so the pump goes through the same conversion before the two
    // are compared. The tolerance of 0.01 is a hundredth of the city's extent.
    const Vec2 start = map.Convert3DPathToUI(std::span(&pump, 1), pump).front();
    EXPECT_LT(Distance(map.GetPath().front(), start), 0.01f) << "in route units, of 0 to 1 across the city";
    // Physics does not move a kinematic body, so the car can drive again once the flag is off. Up
    // to 5 s are allowed for that.
    EXPECT_TRUE(RunUntil([&] { return !TheCar().GetCarTransform().GetComponent<Rigidbody>()->IsKinematic(); }, 5))
        << "the car drives on from the pump";
}

} // namespace
} // namespace fc
