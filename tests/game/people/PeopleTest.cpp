// Pedestrians on a short pavement with one signalled crossing, a ground under it and a camera far away.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/career/ActiveZoneManager.h"
#include "game/career/DestinationPoint.h"
#include "game/career/MissionManager.h"
#include "game/city/level/TrafficMix.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/city/roads/WaypointTile.h"
#include "game/core/GameLayers.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/people/CabMan.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/people/SegwayMan.h"
#include "game/people/SoundMan.h"
#include "game/people/TrafficPeopleManager.h"
#include "support/GameTest.h"

namespace fc {
namespace {

// The two kerbs, 10 m apart. With the other points at z 0, 10 and 30 the whole route is one
// straight line.
constexpr float kCrossingStartZ = 14, kCrossingEndZ = 24;

// Lays five linked waypoints along z at x 0, so a walker's x is his distance from the ideal line
// and differences in z are distances along the route. People are either placed by hand with
// AddHuman or left to the spawner.
class PeopleTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GameObject& ground = GameObject::Create("Ground");
        ground.SetLayer(GameLayers::roadLayer);
        ground.AddComponent<MeshCollider>(
            std::make_shared<CollisionMesh>(std::vector<Vec3>{{-60, 0, -60}, {-60, 0, 90}, {60, 0, 90}, {60, 0, -60}},
                                            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));

        GameObject& tileObject = GameObject::Create("Tile");
        tileObject.AddComponent<WaypointTile>();
        tile = tileObject.AddComponent<RoadTile>();
        tile->peopleWaypointHolder = tileObject.CreateChild("People");
        // Only the first point is in the tile's holder, so everybody starts there.
        start = &Point(tile->peopleWaypointHolder, "Pavement", 0);
        GameObject& elsewhere = GameObject::Create("Elsewhere");
        WaypointPeople& before = Point(elsewhere, "Pavement", 10);
        crossingStart = &Point(elsewhere, "Crossing", kCrossingStartZ);
        crossingEnd = &Point(elsewhere, "Crossing", kCrossingEndZ);
        end = &Point(elsewhere, "Pavement", 30);
        // Both ends need the flags, since the route can be walked in either direction.
        for (WaypointPeople* crossing : {crossingStart, crossingEnd})
            crossing->intersection = crossing->crossRoad = true;
        Link(*start, before);
        // A crossing's first neighbour is the point across the street.
        Link(*crossingStart, *crossingEnd);
        // These links must come after the crossing's own. Link appends, so in the other order the
        // first neighbour of crossingStart would be the pavement point at z 10 and not the far
        // kerb.
        Link(before, *crossingStart);
        Link(*crossingEnd, *end);

        camera = GameObject::Create("Camera");
        camera->SetPosition({0, 2, -300});
        level = GameObject::Create("Level");
    }

    static WaypointPeople& Point(GameObject* parent, const char* name, float z) {
        GameObject& point = parent->CreateChild(name, {0, 0, z});
        return point.AddComponent<WaypointPeople>();
    }
    static WaypointPeople& Point(GameObject& parent, const char* name, float z) { return Point(&parent, name, z); }
    // Links both ways and appends on both sides, so the order of the calls decides the order of
    // the neighbours.
    static void Link(Waypoint& a, Waypoint& b) {
        a.neighbors.emplace_back(&b);
        b.neighbors.emplace_back(&a);
    }

    // Takes the numbers of walkers and riders from the traffic mix, as a function of hour, rain
    // and quality. Each call adds another spawner to the same level object, so a test that wants
    // only one at a time has to destroy the earlier one.
    TrafficPeopleManager& Spawner(TimeOfDay hour = TimeOfDay::Midday, bool raining = false,
                                  QualityLevel quality = QualityLevel::High) {
        const TrafficMix mix = TrafficMix::For(GameCities::Miami, hour, raining, quality);
        TrafficPeopleManager& people = level->AddComponent<TrafficPeopleManager>().Initialize(
            camera, hour == TimeOfDay::Night, raining, mix.walkers, mix.riders, GameCities::Miami);
        return people;
    }

    // Gives 0 for a type that is not in the list, so a missing entry and a target of nobody look
    // the same to the caller.
    static int Target(const TrafficPeopleManager& people, TrafficParticipants type) {
        for (const TrafficBalance& balance : people.TrafficBalanceList())
            if (balance.type == type)
                return static_cast<int>(balance.participantsNumberToReach);
        return 0;
    }

    Ref<RoadTile> tile;
    // The scene owns these points. The raw pointers are good only while their objects exist, and
    // nothing here may delete them.
    WaypointPeople *start = nullptr, *crossingStart = nullptr, *crossingEnd = nullptr, *end = nullptr;
    Ref<GameObject> camera, level;
};

/// The spawner's step in every physics step, as the level drives it.
struct Stepper : Component {
    void FixedUpdate() override {
        // The component is added before its field is set, so an empty reference has to be
        // tolerated.
        if (people)
            people->UpdatePeople();
    }
    Ref<TrafficPeopleManager> people;
};

// Adds a street that fills by itself: Street hands the spawner its tile and a Stepper, after which
// running the game for a while also runs the spawner.
class SteppedPeopleTest : public PeopleTest {
protected:
    TrafficPeopleManager& Street(TimeOfDay hour = TimeOfDay::Midday) {
        TrafficPeopleManager& people = Spawner(hour);
        // Only the tile's first waypoint is in its holder, so every person appears at z 0 and has
        // to walk the whole route from there.
        people.UpdateTiles({tile});
        level->AddComponent<Stepper>().people = people;
        return people;
    }
};

TEST_F(PeopleTest, TheStreetIsAsBusyAsTheHourAndTheWeatherAllow) {
    struct Case {
        TimeOfDay hour;
        bool raining;
        QualityLevel quality;
        int walkers, riders;
    };
    // Walkers and riders together make 10 by day and 5 at night. Rain and low quality allow no
    // riders, and their two places go to walkers: 8 and 2 become 10 and 0, and 3 and 2 become 5
    // and 0.
    const Case cases[] = {
        {TimeOfDay::Midday, false, QualityLevel::High, 8, 2},
        {TimeOfDay::SunsetSunrise, false, QualityLevel::Medium, 8, 2},
        {TimeOfDay::Night, false, QualityLevel::High, 3, 2},
        {TimeOfDay::Night, true, QualityLevel::High, 5, 0},
        {TimeOfDay::Midday, false, QualityLevel::Low, 10, 0},
    };
    for (const Case& each : cases) {
        TrafficPeopleManager& people = Spawner(each.hour, each.raining, each.quality);
        SCOPED_TRACE(EnumName(each.hour) + (each.raining ? " in rain" : "") + " at " + EnumName(each.quality));
        EXPECT_EQ(Target(people, TrafficParticipants::PeopleWalk), each.walkers);
        EXPECT_EQ(Target(people, TrafficParticipants::PeopleWithVehicle), each.riders);
        EXPECT_EQ(Target(people, TrafficParticipants::PeopleVIP), 2) << "the clients' own";
        EXPECT_EQ(people.IsNight(), each.hour == TimeOfDay::Night);
        // The next case adds its own spawner to the same object, so this one has to go first, and
        // the frame lets the removal happen.
        Destroy(&people);
        RunFrames();
    }
}

TEST_F(SteppedPeopleTest, NobodyAppearsWithoutTilesOrPointsAndNeverMoreThanTen) {
    TrafficPeopleManager& people = Spawner();
    RunFor(1);
    EXPECT_EQ(people.PeopleNumber(), 0) << "no tiles yet";
    GameObject& bare = GameObject::Create("BareTile");
    RoadTile& empty = bare.AddComponent<RoadTile>();
    empty.peopleWaypointHolder = bare.CreateChild("People");
    people.UpdateTiles({empty});
    RunFor(1);
    EXPECT_EQ(people.PeopleNumber(), 0) << "a tile without points";

    // Twelve points side by side, each with room for one.
    for (int i = 1; i <= 12; ++i)
        Point(empty.peopleWaypointHolder, "Pavement", -3.0f * static_cast<float>(i));
    // The points were added after the tile was first handed over, so it is handed over again.
    people.UpdateTiles({empty});
    RunFor(5);
    EXPECT_EQ(people.PeopleNumber(), TrafficPeopleManager::maxNumberOfPeople);
    const auto riders =
        std::ranges::count(people.PeopleInfoList(), TrafficParticipants::PeopleWithVehicle, &ManInfo::type);
    EXPECT_EQ(riders, 2) << "by day, with no VIP among them";
}

TEST_F(SteppedPeopleTest, AWalkerKeepsToThePavementWaitsAtRedAndCrossesOnGreen) {
    TrafficPeopleManager& people = Street();
    ASSERT_TRUE(RunUntil([&] { return people.PeopleNumber() > 0; }, 2));
    // Without tiles nobody new can appear, so the person watched from here on is not joined by
    // others from this tile.
    people.UpdateTiles({});
    GenericMan& man = *people.PeopleInfoList().front().man;
    float widest = 0;
    // The condition also measures: widest is brought up to date each time it is asked, so a brief
    // step sideways on the way counts as well.
    ASSERT_TRUE(RunUntil(
        [&] {
            widest = std::max(widest, std::abs(man.Owner().Position().x));
            return man.trafficLightsReach;
        },
        30))
        << EnumName(man.CharacterState) << " at z " << man.Owner().Position().z;
    // Reaching the light is not enough. He has to be still waiting near the kerb after 8 more
    // seconds.
    RunFor(8);
    EXPECT_EQ(man.CharacterState, ManState::TrafficLight);
    EXPECT_LT(std::abs(man.Owner().Position().z - kCrossingStartZ), 0.9f) << "waits at the kerb while it is red";
    // A product above 0.8 means that he is turned less than about 37 degrees away from the
    // direction of the crossing.
    EXPECT_GT(Dot(man.Owner().Forward(), kForward), 0.8f) << "facing the far side";

    // Both kerbs change together, as the two ends of one crossing must agree on the colour.
    crossingStart->currentColor = crossingEnd->currentColor = IntersectionColors::Green;
    ASSERT_TRUE(RunUntil(
        [&] {
            widest = std::max(widest, std::abs(man.Owner().Position().x));
            // 2 m beyond the far kerb, so he has really left the street and not just reached its
            // edge.
            return man.Owner().Position().z > kCrossingEndZ + 2;
        },
        20));
    EXPECT_LT(widest, 0.6f) << "strays from the walking line";
}

TEST_F(SteppedPeopleTest, ACarKnocksAPersonOverOrDownAndPaysForIt) {
    int penalties = 0;
    struct Listener : Component {};
    GameObject& listenerObject = GameObject::Create("Ride");
    Listener& listener = listenerObject.AddComponent<Listener>();
    // The event reports every kind of penalty. The comparison adds 1 for a person hit and 0 for
    // the rest.
    MissionManager::OnPenalty().Add(&listener,
                                    [&](PenaltyReason reason) { penalties += reason == PenaltyReason::HitMan; });

    // Sets up a street, waits for a person and drives a car into him from the side. It can be
    // called again in the same test, and it takes the last person in the list so as to get the
    // newest one. The returned person outlives the car, which is removed before the return.
    const auto hit = [&](float metresPerSecond) -> GenericMan& {
        TrafficPeopleManager& people = Street();
        EXPECT_TRUE(RunUntil([&] { return people.PeopleNumber() > 0; }, 2));
        people.UpdateTiles({});
        GenericMan& man = *people.PeopleInfoList().back().man;
        RunFor(2);
        GameObject& car = GameObject::Create("Car");
        car.SetLayer(GameLayers::carExteriorLayer);
        // The car starts 3 m to the side and moves along x. In the 0.6 seconds below it covers 2.4
        // m at 4 m/s, and half its width of 1.8 m closes the rest; at 14 m/s it covers 8.4 m and
        // passes right through his place.
        car.SetPosition(man.Owner().Position() + Vec3{-3, 0.8f, 0});
        car.AddComponent<BoxCollider>(Vec3{1.8f, 1.4f, 4.4f});
        Rigidbody& body = car.AddComponent<Rigidbody>(1500.0f);
        // Without gravity the car keeps its height of 0.8 m and does not drop on the way to him.
        body.SetUseGravity(false);
        body.SetVelocity({metresPerSecond, 0, 0});
        RunFor(0.6f);
        // Taken away so that it cannot hit him again while the test watches what he does next.
        Destroy(&car);
        return man;
    };

    GenericMan& bumped = hit(4);
    EXPECT_EQ(penalties, 1);
    // After a slow hit he may still be falling or already be getting up, depending on how early in
    // the 0.6 seconds he was touched.
    EXPECT_TRUE(bumped.CharacterState == ManState::Falling || bumped.CharacterState == ManState::Rise)
        << EnumName(bumped.CharacterState);
    EXPECT_TRUE(RunUntil([&] { return bumped.CharacterState == ManState::Hit; }, 5)) << "gets up and hurries off";

    GenericMan& knocked = hit(14);
    // The counter runs on from the first hit, so 2 means one penalty for each person.
    EXPECT_EQ(penalties, 2);
    EXPECT_EQ(knocked.CharacterState, ManState::Dead);
    const ManScriptRagdoll* ragdoll = GameObject::FindComponent<ManScriptRagdoll>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_TRUE(ragdoll->Owner().IsActiveInHierarchy());
    // Kept as a value, because the same body part is read again 2 seconds later and the two places
    // are compared.
    const Vec3 thrown = ragdoll->characterRagdollParts.front()->Position();
    RunFor(2);
    const GameObject& pelvis = *ragdoll->characterRagdollParts.front();
    EXPECT_LT(pelvis.Position().y, 0.5f) << "the body lies on the ground";
    // The car drove towards positive x, so the body must have gone more than 1 m that way since
    // the first reading.
    EXPECT_GT(pelvis.Position().x, thrown.x + 1) << "thrown the way the car went";
}

TEST_F(PeopleTest, OnlyAWaitingClientWithinReachIsSentToTheCar) {
    TrafficPeopleManager& people = Spawner();
    GameObject& car = GameObject::Create("Car");
    GenericMan& passerBy = *people.AddHuman(*start, car, SocialStatus::Regular);
    // Set by hand, because only his state is to set him apart from somebody waiting for a cab.
    passerBy.CharacterState = ManState::FreeWalk;
    // The car is 40 m to the side of the client at z 24, which puts it about 47 m from the
    // passer-by at z 0.
    car.SetPosition(crossingEnd->Position() + Vec3{40, 0, 0});
    GenericMan& client = *people.AddHuman(*crossingEnd, car, SocialStatus::VIP);
    EXPECT_EQ(client.CharacterState, ManState::WaitForCab);
    EXPECT_EQ(people.GetAManInCab(car.Position()), nullptr) << "40 m is too far, and a passer-by is no client";
    EXPECT_EQ(passerBy.CharacterState, ManState::FreeWalk);
    EXPECT_FALSE(people.gointGoCab);

    // Now 20 m from the client and about 31 m from the passer-by, so the limit of the search lies
    // somewhere between 20 m and 40 m.
    car.SetPosition(crossingEnd->Position() + Vec3{20, 0, 0});
    EXPECT_EQ(people.GetAManInCab(car.Position()), &client);
    EXPECT_EQ(client.CharacterState, ManState::GoToCab);
    EXPECT_TRUE(people.gointGoCab);

    // There is no level and so no car with doors: the door steps leave him be.
    const Vec3 standing = client.Owner().Position();
    // Both states normally need a car door to walk to. They are forced here to show that the steps
    // cope without one: no door is chosen and he stays within half a metre of his place.
    for (const ManState state : {ManState::PrepareToGetInCab, ManState::GetOutOfCar}) {
        client.CharacterState = state;
        RunFor(0.5f);
        client.Move();
        EXPECT_FALSE(dynamic_cast<CabMan&>(client).ChosenDoor());
        // Height is left out, so settling onto the ground does not count as walking away.
        EXPECT_LT(Distance(Flat(client.Owner().Position()), Flat(standing)), 0.5f) << EnumName(state);
    }
}

TEST_F(PeopleTest, PeopleFarBehindTheCarAreTakenAwayButAnUberClientWaits) {
    TrafficPeopleManager& people = Spawner();
    GameObject& car = GameObject::Create("Car");
    GenericMan& walker = *people.AddHuman(*start, car, SocialStatus::Regular);
    walker.CharacterState = ManState::FreeWalk;
    GenericMan& client = *people.AddHuman(*crossingEnd, car, SocialStatus::Regular);
    // The car is at z -125, which is 125 m from the walker and 149 m from the client, both just
    // inside the limit.
    car.SetPosition(start->Position() - Vec3{0, 0, 125});
    people.UpdateTrafficPeople(car);
    EXPECT_EQ(people.PeopleNumber(), 2) << "both within 150 m";

    Status().SetGameMode(GameMode::Uber);
    // The car is now at z 174, exactly 150 m from the client and 174 m from the walker. Exactly
    // 150 m already counts as too far, so only the game mode keeps the client.
    car.SetPosition(crossingEnd->Position() + Vec3{0, 0, 150});
    people.UpdateTrafficPeople(car);
    ASSERT_EQ(people.PeopleNumber(), 1) << "150 m away is too far";
    EXPECT_EQ(people.PeopleInfoList().front().man, &client) << "a ride-hailing client waits to be fetched";
    EXPECT_FALSE(walker.Owner().IsActive()) << "back in the pool";

    // Nothing has moved. The change of mode alone takes away the client's exemption, and the same
    // pass now removes him.
    Status().SetGameMode(GameMode::Taxi);
    people.UpdateTrafficPeople(car);
    EXPECT_EQ(people.PeopleNumber(), 0);
    const auto walkers =
        std::ranges::find(people.TrafficBalanceList(), TrafficParticipants::PeopleWalk, &TrafficBalance::type);
    // Removing a person must also lower the count for his type. Otherwise the spawner would take
    // the places for filled and the street would stay empty.
    EXPECT_EQ(walkers->currentParticipantsNumber, 0) << "the budget has room again";
}

TEST_F(PeopleTest, AClientParkedAndPlacedElsewhereInOneFrameLeavesHisOldMarkerBehind) {
    // The level's once-a-second pass parks a waiting client left far behind, and the tile change of the same frame
    // places a new client: the pool hands out the same body, so the old marker must not go on standing for him.
    TrafficPeopleManager& people = Spawner();
    ActiveZoneManager& zones = level->AddComponent<ActiveZoneManager>().Initielize(GameCities::Miami);
    GameObject& car = GameObject::Create("Car");
    GenericMan& client = *people.AddHuman(*start, car, SocialStatus::Regular);
    zones.AddParkingPoint(start->Position(), client);
    const Ref<DestinationPoint> oldMarker = zones.Markers().front();
    RunFrames();
    ASSERT_TRUE(oldMarker->Owner().IsActive());

    // 200 m from the client, beyond the 150 m limit, so the next pass puts him back into the pool.
    car.SetPosition(start->Position() + Vec3{0, 0, 200});
    people.UpdateTrafficPeople(car);
    // No frame runs between the removal and this call, so the old marker has had no chance to
    // notice that its client left.
    GenericMan& again = *people.AddHuman(*end, car, SocialStatus::Regular);
    // Because the object is the same, comparing pointers cannot tell the old marker that this is a
    // new client.
    ASSERT_EQ(&again, &client) << "the same pooled body";
    zones.AddParkingPoint(end->Position(), again);
    const Ref<DestinationPoint> newMarker = zones.Markers().back();
    RunFrames(2);

    EXPECT_FALSE(oldMarker->Owner().IsActive()) << "nobody waits at the old spot";
    EXPECT_TRUE(newMarker->Owner().IsActive());
    // The cast to a reference throws if the marker is no pickup point, so a wrong kind fails the
    // test as well.
    EXPECT_EQ(dynamic_cast<PickupPoint&>(*newMarker).man, &again);
    EXPECT_EQ(again.CharacterState, ManState::WaitForCab) << "the old marker does not send the new client off";
    EXPECT_LT(Distance(Flat(again.Owner().Position()), Flat(newMarker->Owner().Position())), 1.0f);

    // Put away later, the old marker still leaves him be.
    oldMarker->Disable();
    EXPECT_EQ(again.CharacterState, ManState::WaitForCab);
}

TEST_F(PeopleTest, APersonTakenAgainFromThePoolStartsAfresh) {
    TrafficPeopleManager& people = Spawner(TimeOfDay::Night, true);
    GameObject& car = GameObject::Create("Car");
    CabMan& man = dynamic_cast<CabMan&>(*people.AddHuman(*start, car, SocialStatus::Regular));
    EXPECT_TRUE(man.umbrella->IsActive()) << "in rain";
    // These two are the leftovers of his first life. The flag must be cleared when he is placed
    // again, or he would start out as if he stood at a light.
    man.trafficLightsReach = true;
    man.CharacterState = ManState::StopMan;
    people.RemoveMan(man);
    EXPECT_FALSE(man.Owner().IsActive());

    // The rain stops while he is in the pool. The umbrella therefore has to be decided each time
    // he is placed and not only when he is first made.
    people.UpdatePeopleUmbrella(false);
    CabMan& again = dynamic_cast<CabMan&>(*people.AddHuman(*start, car, SocialStatus::Regular));
    EXPECT_EQ(&again, &man) << "the same pooled body";
    EXPECT_FALSE(again.trafficLightsReach);
    EXPECT_FALSE(again.umbrella->IsActive()) << "the rain has stopped";

    // A rider who stopped at a dead end rides on when he is placed again.
    GameObject& rider = *Instantiate("People/PeopleWithVehicle/EuropeanMan", start->Position(), {});
    SegwayMan& segway = rider.Require<SegwayMan>();
    segway.Initialize(start, false, false, QualityLevel::Low);
    // A null waypoint stands for the dead end. The following Move finds nowhere to go and brings
    // the acceleration to 0.
    segway.ChangeWaypoint(nullptr);
    segway.Move();
    EXPECT_EQ(segway.acceleration, 0);
    segway.RemoveMan();
    // This rider was made without a spawner, so the test itself has to wake him before the second
    // Initialize.
    rider.SetActive(true);
    segway.Initialize(start, false, false, QualityLevel::Low);
    EXPECT_EQ(segway.acceleration, 1);
}

class VoiceTest : public PeopleTest {
protected:
    void AddTestContent() override {
        for (const char* name : {"One", "Two"})
            Resources::Register<AudioClip>(std::string("Test/Voice/") + name, [] {
                // 22050 samples at 22050 a second make a line of exactly one second, the 1 in the
                // timing check further down.
                const std::vector<float> second(22050, 0.1f);
                return AudioClip::FromSamples("Line", second, 22050, 1);
            });
    }
};

TEST_F(VoiceTest, LinesTakeTurnsAndOnlyUrgentOnesCutChatter) {
    GameObject& person = GameObject::Create("Person");
    SoundMan& voice = person.AddComponent<SoundMan>();
    voice.audioSourceInStreet = person.AddComponent<AudioSource>();
    // The order of this list is the order of soundsList, and the checks below use its places
    // directly: 0 is street chatter, 1 the call for a cab and 3 the single line about speed.
    voice.Initialize({{SoundType::RandomOnStreet, "Test/Voice", {"One", "Two"}, ""},
                      {SoundType::CallACab, "Test/Voice", {"One", "Two"}, ""},
                      {SoundType::GettingInCar, "Test/Voice", {}, ""},
                      {SoundType::TooFastInCar, "Test/Voice", {"One"}, ""}});
    std::vector<std::string> said;
    // Notes the line that was last spoken. It looks in place 1 for CallACab and in place 0 for
    // anything else, so it suits only those two kinds.
    const auto say = [&](SoundType type, bool chatter) {
        voice.StartPlayingSound(type, chatter);
        said.push_back(voice.soundsList[static_cast<std::size_t>(type == SoundType::CallACab)].lastSoundPlayed);
    };
    say(SoundType::CallACab, false);
    // Starting a line clears canPlay, and no game time passes in this test, so the end of each
    // line has to be imitated by hand.
    voice.canPlay = true;
    say(SoundType::CallACab, false);
    voice.canPlay = true;
    say(SoundType::CallACab, false);
    EXPECT_NE(said[0], said[1]);
    EXPECT_EQ(said[0], said[2]) << "two lines alternate strictly";

    // The voice is still busy with the third call, as canPlay was not set again after it.
    voice.StartPlayingSound(SoundType::CallACab, false);
    EXPECT_EQ(voice.soundsList[1].lastSoundPlayed, said[2]) << "an urgent line does not cut another";
    voice.canPlay = true;
    // The second argument marks the line as chatter. That choice is remembered while it plays, and
    // it decides below whether another line may interrupt.
    voice.StartPlayingSound(SoundType::RandomOnStreet, true);
    EXPECT_FALSE(voice.canPlay);
    EXPECT_NEAR(voice.timeToPlaySoundAgain, 1 + voice.pauseBetweenSounds, 0.01f) << "the line, then a pause";
    // The pause is drawn anew within limits, so only its range can be checked.
    EXPECT_GE(voice.pauseBetweenSounds, 20);
    EXPECT_LE(voice.pauseBetweenSounds, 29);
    const std::string chatter = voice.soundsList[0].lastSoundPlayed;
    voice.StartPlayingSound(SoundType::RandomOnStreet, true);
    EXPECT_EQ(voice.soundsList[0].lastSoundPlayed, chatter) << "chatter waits";
    // canPlay is still false, as it was when an urgent line was refused above. This one gets
    // through because chatter is playing, and since the two lines alternate, a different name
    // proves that it did.
    voice.StartPlayingSound(SoundType::CallACab, false);
    EXPECT_NE(voice.soundsList[1].lastSoundPlayed, said[2]) << "an urgent line cuts chatter";
    voice.canPlay = true;
    voice.StartPlayingSound(SoundType::GettingInCar, false);
    EXPECT_TRUE(voice.canPlay) << "a kind without lines says nothing";
    // The second time is the one that matters: the only line is then also the last one spoken, and
    // the rule against repeating must not silence it.
    for (int time = 0; time < 2; ++time) {
        voice.canPlay = true;
        voice.StartPlayingSound(SoundType::TooFastInCar, false);
        EXPECT_FALSE(voice.canPlay) << "a single line is said again, time " << time;
        EXPECT_EQ(voice.soundsList[3].lastSoundPlayed, "One");
    }
}

} // namespace
} // namespace fc
