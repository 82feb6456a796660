/*
 * Puts single vehicles on a New York lane and checks how they react to hits, detectors, pooling,
 * the hour and each other. Most events are made by hand: the tests call the collision and detector
 * handlers directly with the player's collider, while the player's car itself hangs far above the
 * street. Vehicles placed this way belong to no traffic manager, so a test that needs their
 * driving logic calls it itself. Other tests start a manager and examine its list, its targets and
 * its choice of waypoints. Penalties raised on the way are collected in a list.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/career/MissionManager.h"
#include "game/traffic/PoliceBot.h"
#include "game/traffic/TrafficStreet.h"
#include "game/traffic/TwoWheelVehicle.h"

#include <set>

namespace fc {
namespace {

class TrafficVehicleTest : public TrafficStreetTest {
protected:
    void SetUp() override {
        BuildCity(GameCities::NewYork);
        playerCar = GameObject::Create("PlayerCar");
        playerCar->SetLayer(GameLayers::carExteriorLayer);
        // At 500 m up and without gravity the car stays clear of the traffic, so it takes part
        // only where a test passes its collider on.
        playerCar->SetPosition({0, 500, 0});
        playerCollider = &playerCar->AddComponent<BoxCollider>(Vec3{1.8f, 1.4f, 4.5f});
        playerBody = playerCar->AddComponent<Rigidbody>(1500);
        playerBody->SetUseGravity(false);
        // The handler is registered under the driver and writes to this fixture's list, in the
        // order in which the penalties come.
        MissionManager::OnPenalty().Add(driver.Get(), [this](PenaltyReason reason) { penalties.push_back(reason); });
    }

    /// The first waypoint along a street, away from the junctions.
    WaypointCar& LaneStart() const {
        for (const Ref<RoadTile>& tile : tiles)
            for (GameObject* point : tile->carWaypointsHolder->Children())
                if (point->Name() == "Lane")
                    return point->Require<WaypointCar>();
        // Throwing ends the test with a message; a reference cannot say that nothing was found.
        throw std::runtime_error("no lane");
    }

    /// A vehicle of that template set going along a lane, as the spawner places one.
    template <class T>
    T& Place(std::string_view path, bool night = false, bool raining = false) {
        // This is the same waypoint at each call, so two vehicles placed one after the other start
        // in the same spot unless the test moves one.
        WaypointCar& start = LaneStart();
        GameObject* copy = Instantiate(path);
        // The copy stands a little behind the waypoint and faces along the lane, so the waypoint
        // it is given lies ahead of it.
        copy->SetPose(start.Position() - start.Owner().Forward() * TrafficManager::kSpawnBackMetres,
                      start.Owner().Rotation());
        T& vehicle = copy->Require<T>();
        vehicle.Initialize(&start, night, raining, QualityLevel::High);
        return vehicle;
    }

    /// The player's car runs into the vehicle at that velocity.
    void Hit(RoadVehicle& vehicle, Vec3 velocity) {
        playerBody->SetVelocity(velocity);
        // No contact takes place in the physics; the collision is put together here and handed
        // over. The velocity goes both to the player's body and into the collision, so the two
        // agree.
        const Collision collision{*playerCar, *playerCollider, playerBody, *vehicle.bodyCollider, velocity, {}};
        vehicle.HandleCollision(collision);
    }

    Ref<GameObject> playerCar;
    Ref<Collider> playerCollider;
    Ref<Rigidbody> playerBody;
    std::vector<PenaltyReason> penalties;
};

TEST_F(TrafficVehicleTest, APoliceCarRunsOneSirenForHitsCloseTogetherAndIgnoresNudges) {
    PoliceBot& police = Place<PoliceBot>("Bots/SpecialCar/PoliceCar");
    RunFor(0.5f);
    // A push of 3 from the side stays without effect, while 6 from the same side counts below.
    Hit(police, police.Owner().Right() * 3.0f);
    EXPECT_TRUE(penalties.empty());
    EXPECT_FALSE(police.SirenOn());

    Hit(police, police.Owner().Right() * 6.0f);
    // The second hit comes 2 s into the siren and still costs a penalty of its own.
    RunFor(2);
    Hit(police, police.Owner().Right() * 6.0f);
    EXPECT_EQ(penalties, (std::vector{PenaltyReason::HitCar, PenaltyReason::HitCar}));
    EXPECT_TRUE(police.SirenOn() && police.sirenObject->IsActive());
    // This is 5.2 s after the first hit but 3.2 s after the second, so a siren started afresh by
    // the second hit would have only 3.2 s behind it.
    RunFor(3.2f);
    EXPECT_FALSE(police.SirenOn()) << "the second hit lengthened the siren";
    EXPECT_FALSE(police.sirenObject->IsActive());
}

TEST_F(TrafficVehicleTest, ACarFlashesAtThePlayerOnceInFifteenSecondsAndThePoliceNever) {
    RoadVehicle& car = Place<RoadVehicle>("Bots/RegularCar/saloon");
    RoadVehicle& police = Place<RoadVehicle>("Bots/SpecialCar/PoliceCar");
    RunFor(0.5f);
    for (RoadVehicle* vehicle : {&car, &police})
        vehicle->DetectorEnter(*playerCollider, TriggerSide::Front);
    EXPECT_TRUE(car.IsFlashing());
    EXPECT_TRUE(car.frontLights->IsActive()) << "in daylight a flash starts with the lamps on";
    EXPECT_FALSE(police.IsFlashing());
    RunFor(1);
    EXPECT_FALSE(car.IsFlashing());
    EXPECT_FALSE(car.frontLights->IsActive());

    // The player leaves and comes back about a second after the first flash, which puts the second
    // meeting well inside the 15 s.
    car.DetectorExit(*playerCollider, TriggerSide::Front);
    car.DetectorEnter(*playerCollider, TriggerSide::Front);
    EXPECT_FALSE(car.IsFlashing()) << "a second flash within 15 s";
}

TEST_F(TrafficVehicleTest, APooledVehicleGivesItsEngineToTheSoundsOnce) {
    RoadVehicle& car = Place<RoadVehicle>("Bots/RegularCar/hatchback");
    const SpecialSounds* engine = car.EngineLoop();
    ASSERT_NE(engine, nullptr);
    for (int life = 0; life < 3; ++life) {
        // Each round is one life from the pool: parked, switched on again, then set up anew. The
        // owner is activated before the set-up, as parking leaves it inactive.
        car.RemoveBot();
        car.Owner().SetActive(true);
        car.Initialize(&LaneStart(), false, false, QualityLevel::High);
        RunFor(0.2f);
    }
    // The same loop object and a single audio source after three more lives show that setting up
    // again reuses the sound; otherwise each life would add a source.
    EXPECT_EQ(car.EngineLoop(), engine);
    EXPECT_EQ(car.Owner().GetComponentsInChildren<AudioSource>().size(), 1u);
    car.Move();
    EXPECT_TRUE(car.EngineLoop()->IsPlaying());
}

TEST_F(TrafficVehicleTest, AHitRiderTurnsSeeThroughAndLeavesNothingListedWhenParked) {
    auto& scooter = Place<TwoWheelVehicle>("Bots/Motorcycle/Scooter");
    RunFor(0.5f);
    ASSERT_NE(scooter.Rider(), nullptr);
    Hit(scooter, scooter.Owner().Forward() * 4.0f);
    EXPECT_TRUE(penalties.empty()) << "a slow push from behind";
    // The speed is the same 4 as in the push before, so the direction alone makes this one a
    // penalty.
    Hit(scooter, scooter.Owner().Right() * 4.0f);
    EXPECT_EQ(penalties, std::vector{PenaltyReason::HitMotorcycle});
    EXPECT_TRUE(scooter.RiderSeeThrough());
    EXPECT_GT(scooter.SeeThroughCount(), 0u);

    // Parks the scooter while its rider is still see-through, so the effect must be undone by the
    // parking and not by its own timer.
    scooter.RemoveBot();
    RunFrames(2);
    EXPECT_EQ(scooter.SeeThroughCount(), 0u);
    EXPECT_FALSE(scooter.RiderSeeThrough());

    // The next life must be able to start the effect again and, this time, to let it run out by
    // itself within 2.2 s.
    scooter.Owner().SetActive(true);
    scooter.Initialize(&LaneStart(), false, false, QualityLevel::High);
    RunFor(2.5f);
    Hit(scooter, scooter.Owner().Right() * 6.0f);
    EXPECT_TRUE(scooter.RiderSeeThrough());
    RunFor(2.2f);
    EXPECT_FALSE(scooter.RiderSeeThrough());
}

TEST_F(TrafficVehicleTest, LampsAndWeatherFollowTheHour) {
    TrafficManager& traffic = StartTraffic(TimeOfDay::Night, true, 10);
    traffic.SetRaining(true);
    // Five can be reached: on a rainy night with a cap of 10 the targets are 4, 1, 1 and 0, six in
    // all.
    ASSERT_TRUE(RunUntil([&] { return traffic.BotInfoList().size() >= 5; }, 3));
    traffic.SetRaining(false);
    // Night and rain are taken back separately while the vehicles are driving, and both must
    // arrive at each one already on the list.
    traffic.UpdateCarLights(false);
    for (const BotInfo& info : traffic.BotInfoList()) {
        const auto& vehicle = dynamic_cast<const RoadVehicle&>(*info.bot);
        EXPECT_FALSE(vehicle.IsNight());
        EXPECT_FALSE(vehicle.IsRaining());
        EXPECT_FALSE(vehicle.frontLights && vehicle.frontLights->IsActive());
    }
    traffic.UpdateCarLights(true);
    for (const BotInfo& info : traffic.BotInfoList())
        EXPECT_TRUE(dynamic_cast<const RoadVehicle&>(*info.bot).frontLights->IsActive());
}

TEST_F(TrafficVehicleTest, OfTwoNoseToNoseTheFirstToSeeWaitsThenBacksAway) {
    RoadVehicle& one = Place<RoadVehicle>("Bots/RegularCar/estate");
    RoadVehicle& other = Place<RoadVehicle>("Bots/RegularCar/city");
    // Both start at the same place, so the second is moved 7 m ahead and turned to face the first.
    other.Owner().SetPosition(one.Owner().Position() + one.Owner().Forward() * 7.0f);
    other.Owner().SetRotation(one.Owner().Rotation() * Euler(0, 180, 0));
    RunFrames(2);
    // Comparing the two answers works as an exclusive or: it fails if both wait, which would block
    // the lane, and if neither does.
    ASSERT_NE(one.State() == VehicleState::Wait, other.State() == VehicleState::Wait)
        << "exactly one of the two holds back";
    RoadVehicle& waiting = one.State() == VehicleState::Wait ? one : other;
    RoadVehicle& seen = &waiting == &one ? other : one;
    EXPECT_EQ(seen.State(), VehicleState::Drive);

    const auto run = [&](float seconds) {
        // No manager knows these two vehicles, so the waiting one is moved by hand after each
        // frame; 4.5 s make about 270 such steps.
        for (float time = 0; time < seconds; time += 1.0f / 60) {
            RunFrames(1);
            waiting.Move();
        }
    };
    // Still waiting after 4.5 s and reversing after 5.5 s: the change must fall between the two.
    run(4.5f);
    EXPECT_EQ(waiting.State(), VehicleState::Wait);
    run(1);
    EXPECT_EQ(waiting.State(), VehicleState::Reverse);
    EXPECT_TRUE(waiting.reverseLights->IsActive());
    EXPECT_TRUE(waiting.detectorColliderBack->IsEnabled());

    waiting.DetectorEnter(*playerCollider, TriggerSide::Back);
    EXPECT_EQ(waiting.State(), VehicleState::Wait) << "something behind: it stops reversing and thinks again";
    // The player's collider has not left the rear detector, yet the vehicle drives on once its
    // front is clear: something behind stops it from reversing but not from going ahead.
    waiting.DetectorExit(*seen.bodyCollider, TriggerSide::Front);
    run(0.1f);
    EXPECT_EQ(waiting.State(), VehicleState::Drive);
    EXPECT_FALSE(waiting.reverseLights->IsActive());
}

TEST_F(TrafficVehicleTest, APersonOrAQueueAheadHoldsAVehicleWithoutReversing) {
    RoadVehicle& car = Place<RoadVehicle>("Bots/RegularCar/suv");
    GameObject& person = GameObject::Create("Person");
    person.SetLayer(GameLayers::peopleLayer);
    Collider& body = person.AddComponent<CapsuleCollider>();
    car.DetectorEnter(body, TriggerSide::Front);
    // A person leads to Stop, not to Wait, the state from which a vehicle starts to reverse after
    // a while.
    EXPECT_EQ(car.State(), VehicleState::Stop);
    car.DetectorExit(body, TriggerSide::Front);
    // The state is read after one driving step, so the car may take up driving again in that step.
    car.Move();
    EXPECT_EQ(car.State(), VehicleState::Drive);

    auto& bicycle = Place<RoadVehicle>("Bots/Bycicle/CityBike");
    auto& ahead = Place<RoadVehicle>("Bots/Bycicle/RoadBike");
    bicycle.DetectorEnter(*ahead.bodyCollider, TriggerSide::Front);
    EXPECT_EQ(bicycle.State(), VehicleState::Stop) << "bicycles queue behind bicycles";
    bicycle.DetectorExit(*ahead.bodyCollider, TriggerSide::Front);
    EXPECT_EQ(bicycle.State(), VehicleState::Drive);
    ahead.DetectorEnter(*bicycle.bodyCollider, TriggerSide::Back);
    EXPECT_EQ(ahead.State(), VehicleState::Drive) << "one that comes up behind holds nobody back";
}

TEST_F(TrafficVehicleTest, VehiclesFarBehindAreParkedAndLowerTargetsParkNone) {
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    traffic.distanceToDestroyBoat = 150;
    ASSERT_TRUE(RunUntil([&] { return traffic.BotInfoList().size() == 10; }, 3));
    // These shares ask for 4, 1, 1 and 1, seven vehicles in place of ten. The surplus of three has
    // to stay on the road.
    traffic.TrafficPercentage(35, 5, 2, 5);
    EXPECT_EQ(traffic.BotInfoList().size(), 10u);

    GenericVehicle* leaving = traffic.BotInfoList().back().bot;
    player->SetPosition(leaving->Owner().Position() + kRight * 150.0f);
    // The others are gathered 50 m from the player, well within the limit of 150 m, and the chosen
    // one is left exactly at it. No frame runs before the update, so nobody moves in between.
    for (const BotInfo& info : traffic.BotInfoList())
        if (info.bot != leaving)
            info.bot->Owner().SetPosition(player->Position() + kUp * 50.0f);
    traffic.UpdateTraffic(*player);
    ASSERT_EQ(traffic.BotInfoList().size(), 9u);
    // The pointer can still be used because the vehicle is parked, not destroyed.
    EXPECT_FALSE(leaving->Owner().IsActive());
    int onTheRoad = 0;
    for (const TrafficBalance& row : traffic.TrafficBalanceList())
        onTheRoad += row.currentParticipantsNumber;
    // The counters per kind must fall together with the list, or the manager would go on counting
    // a vehicle that has left.
    EXPECT_EQ(onTheRoad, 9);
}

TEST_F(TrafficVehicleTest, NextWaypoints) {
    // A cap of 0 keeps the road empty, as the manager is needed here just for its choice of
    // waypoint.
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 0);
    GameObject& holder = GameObject::Create("Points");
    const auto point = [&holder](const char* name) -> WaypointCar& {
        return holder.CreateChild(name).AddComponent<WaypointCar>();
    };
    WaypointCar &from = point("From"), &ahead = point("Ahead"), &closed = point("Closed"), &open = point("Open");
    closed.unavailable = true;

    // A lane that may change lanes but has only its own next waypoint goes on along it.
    from.changeLine = true;
    // The choice may differ from call to call, so it is repeated. A lane change with no other lane
    // to go to must not end in null.
    from.neighbors = {&ahead};
    for (int draw = 0; draw < 50; ++draw)
        ASSERT_EQ(traffic.GetWaypoint({nullptr, &from}), &ahead);

    // Without a lane change any neighbour may come, a closed one too.
    from.changeLine = false;
    from.neighbors = {&closed, &open};
    std::set<WaypointCar*> seen;
    // With two equally likely neighbours, 100 draws would miss one of them with a chance of 1 in 2
    // to the power of 99.
    for (int draw = 0; draw < 100; ++draw)
        seen.insert(traffic.GetWaypoint({nullptr, &from}));
    EXPECT_EQ(seen, (std::set<WaypointCar*>{&closed, &open}));

    from.neighbors = {&closed};
    EXPECT_EQ(traffic.GetWaypoint({nullptr, &from}), nullptr) << "every neighbour closed";
    EXPECT_EQ(traffic.GetWaypoint({nullptr, &ahead}), nullptr) << "the end of a lane";
}

TEST_F(TrafficVehicleTest, ASpawnFromNothingIsSkipped) {
    TrafficManager& traffic = StartTraffic(TimeOfDay::Midday, false, 10);
    // No frame has run since the start, so the manager has placed nothing from the city's own
    // tiles before they are taken away.
    traffic.UpdateTiles({});
    EXPECT_FALSE(traffic.TrySpawn());
    GameObject& bare = GameObject::Create("BareTile");
    RoadTile& tile = bare.AddComponent<RoadTile>();
    // The second case is a tile whose holders exist but have no waypoints in them, which differs
    // from having no tile at all.
    tile.carWaypointsHolder = bare.CreateChild("Cars");
    tile.bikeWaypointsHolder = bare.CreateChild("Bikes");
    traffic.UpdateTiles({&tile});
    EXPECT_FALSE(traffic.TrySpawn());
    EXPECT_TRUE(traffic.BotInfoList().empty());
    // A failed attempt must not leave a vehicle counted, or its kind would seem nearer to its
    // target than it is.
    for (const TrafficBalance& row : traffic.TrafficBalanceList())
        EXPECT_EQ(row.currentParticipantsNumber, 0) << EnumName(row.type);

    TrafficBycicleManager& bicycles =
        driver->Owner().AddComponent<TrafficBycicleManager>().Initialize(camera, false, 3, GameCities::Rome);
    bicycles.UpdateTiles({&tile});
    EXPECT_FALSE(bicycles.TrySpawn());
}

} // namespace
} // namespace fc
