// The autopilot drives each city for a while: the car must keep going, stay upright and never drop through the
// ground. FARECREST_ROAM_SECONDS sets how long (game time); ten minutes a city is the full run.

#include "content/screens/kit/Transitions.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/PossibleDestinations.h"
#include "game/city/routes/PathManager.h"
#include "game/core/GameLayers.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/vehicle/Car.h"
#include "play/PlayTest.h"
#include "support/EnvNumber.h"

#include <algorithm>

namespace fc {
namespace {

constexpr float kDefaultRoamSeconds = 600;
// Measured on the flat, from the car to the nearest station.
constexpr float kAtTheBayMetres = 4;
/// The pavement and the kerb lane lie between them.
constexpr float kBesideTheClientMetres = 9;
// Height and tilt are read once per sample, at its end, so a longer sample makes the checks
// coarser.
constexpr float kSampleSeconds = 5;
/// Longer than this standing where it means to drive on, and not at a red light, the car is stuck.
constexpr float kLongestHoldUpSeconds = 8;
/// Red lights included.
constexpr float kSlowestAverageKmh = 15;

// Must be above zero: the roam divides by it and needs at least one sample for its median.
float RoamSeconds() {
    return static_cast<float>(EnvNumber("FARECREST_ROAM_SECONDS", kDefaultRoamSeconds));
}

// Shared by the tests that drive in New York alone and, through CityRoamTest, by those that run in
// each city.
class AutopilotTest : public PlayTest {
protected:
    static Vec3 CarPosition(const Json& state) {
        const Json& at = state["car"]["position"];
        return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
    }

    // An ASSERT ends only the function it stands in. When one fails here, a test body that called
    // Drive itself still runs on.
    void Drive(GameCities city) {
        EnterCity(city);
        ASSERT_FALSE(State()["car"].is_null());
        CloseWhatPopsUp();
    }

    /// As a player does who wants to drive: the first-run tips, for one.
    void CloseWhatPopsUp() {
        // The first step gives popups due at the start of the level time to open before the list
        // is read.
        Do("step 1");
        for (int tries = 0; tries < 5 && !State()["popups"].empty(); ++tries)
            Do("click CloseButton; step 1");
        ASSERT_TRUE(State()["popups"].empty()) << State()["popups"];
    }
};

class CityRoamTest : public AutopilotTest, public testing::WithParamInterface<GameCities> {
protected:
    void SetUp() override { Drive(GetParam()); }
};

TEST_P(CityRoamTest, TheAutopilotStopsAtEachKindOfStation) {
    const PathManager& map = *LevelManager::Instance()->pathManager;
    // The station lists are held by pointer and belong to the path manager, so the table must not
    // outlive the level.
    const struct {
        const char* goal;
        const std::vector<MapObject>* stations;
        const char* popup;
    } goals[] = {{"gas", &map.GetGasStations(), "RefillPopup"},
                 {"service", &map.GetCarServices(), "RepairPopup"},
                 {"wash", &map.GetCarWashes(), "CleanPopup"}};
    for (const auto& [goal, stations, popup] : goals) {
        const Json answer = Do(fmt::format("autopilot {} 400", goal));
        EXPECT_TRUE(answer["reached"]) << goal;
        const Vec3 car = CarPosition(State());
        // Heights are flattened out, so a station placed above or below the car's origin is not
        // counted as further away. The nearest one is picked by the same measure, which needs at
        // least one station of the kind in the city.
        const auto distance = [car](const MapObject& station) { return Distance(Flat(station.position3D), Flat(car)); };
        EXPECT_LT(distance(std::ranges::min(*stations, {}, distance)), kAtTheBayMetres) << goal;
        // The station offers its service once the car stands in the bay; turned down, it lets the car go on.
        Do("wait CloseButton 5");
        EXPECT_EQ(State()["popups"], Json::array({popup})) << goal;
        // The popup has to be shut before the next goal, because an open one ends the autopilot's
        // drive.
        Do("click CloseButton; step 1.5");
    }
    // Try is used because a refusal is the result wanted here.
    EXPECT_FALSE(Try("autopilot destination")) << "there is no ride";
}

TEST_F(AutopilotTest, PicksUpTheClientAndDropsHimAtTheDestination) {
    Drive(GameCities::NewYork);
    EXPECT_FALSE(Try("autopilot client")) << "nobody is waiting yet";
    LevelManager& level = *LevelManager::Instance();
    // The client and the destination are fixed entries of this list, so the city needs at least
    // eight of them.
    const auto& places = level.Owner().Require<PossibleDestinations>().possibleDestinations;
    const WaypointPeople& client = *places[3];
    const WaypointPeople& destination = *places[7];
    // Puts a client on the map directly, so the test doesn't wait for one to appear. The same
    // command that was refused above must now be accepted.
    level.pathManager->SetPossibleMissions(client.Position(), nullptr, SocialStatus::Regular);
    EXPECT_TRUE(Do("autopilot client 400")["reached"]);
    EXPECT_LT(Distance(Flat(CarPosition(State())), Flat(client.Position())), kBesideTheClientMetres);

    // The destination is set only after the pick-up, as the second leg of the ride.
    level.pathManager->SetTarget(PathTargets::Destination, nullptr, destination.Position());
    EXPECT_TRUE(Do("autopilot destination 400")["reached"]);
    EXPECT_LT(Distance(Flat(CarPosition(State())), Flat(destination.Position())), kBesideTheClientMetres);
}

TEST_F(AutopilotTest, BacksOutWithTheLeverWhenSomethingBlocksTheWay) {
    Drive(GameCities::NewYork);
    const Car& car = *LevelManager::Instance()->playerCar;
    const GameObject& body = car.GetCarTransform();
    GameObject& block = GameObject::Create("Block");
    // The block stands square across the car's heading, far wider than it is deep, so the car
    // cannot simply steer past it.
    block.SetPose(body.Position() + body.Forward() * 6.0f + kUp, body.Rotation());
    block.AddComponent<BoxCollider>(Vec3{8, 2, 1});

    // Both are copies taken before the drive; `body` itself moves with the car.
    const Vec3 start = body.Position(), ahead = body.Forward();
    float furthestBack = 0;
    int recoveries = 0;
    // Sixteen slices of half a second make 8 s. Short slices are needed to catch the car while it
    // is backing, before it drives forward again.
    for (int half = 0; half < 16; ++half) {
        recoveries += Do("autopilot roam 0.5")["recoveries"].get<int>();
        // The way covered along the first heading, negative behind the start: 2 m back gives -2.
        // Starting from 0, the minimum ignores forward movement.
        furthestBack = std::min(furthestBack, Dot(body.Position() - start, ahead));
    }
    EXPECT_GE(recoveries, 1);
    EXPECT_LT(furthestBack, -1) << "it backs off";
    // The block's centre is 6 m ahead of the start.
    EXPECT_LT(Distance(body.Position(), start), 6) << "it cannot have got past";
    Destroy(&block);
    const Json answer = Do("autopilot roam 20");
    // 50 m in 20 s is an average of 9 km/h, which a car still held up or creeping in reverse would
    // not reach.
    EXPECT_GT(answer["metres"].get<float>(), 50);
    EXPECT_TRUE(car.GetDriveMode()) << "the lever is back at forward";
}

TEST_F(AutopilotTest, GoesRoundAVehicleThatStaysInItsLane) {
    Drive(GameCities::NewYork);
    const GameObject& body = LevelManager::Instance()->playerCar->GetCarTransform();
    // A car that has broken down a little way ahead, in the same lane.
    GameObject& stalled = GameObject::Create("Stalled");
    // Unlike the bare block in the test above, this one is on the bots' layer, as a vehicle in
    // traffic is.
    stalled.SetLayer(GameLayers::botsLayer);
    stalled.SetPose(body.Position() + body.Forward() * 15.0f + kUp, body.Rotation());
    stalled.AddComponent<BoxCollider>(Vec3{1.8f, 1.5f, 4.5f});

    const Vec3 start = body.Position(), ahead = body.Forward();
    float furthest = 0;
    bool waitedBehind = false;
    // Allows up to 80 s, but stops as soon as the car is past. The obstacle's centre is 15 m
    // ahead, so 25 m along the first heading lies 10 m beyond it.
    for (int sample = 0; sample < 16 && furthest < 25; ++sample) {
        // One sample that names the obstacle is enough; later ones, once the car has gone round,
        // do not clear it.
        waitedBehind |= Do("autopilot roam 5")["held_by"] == "Stalled";
        furthest = std::max(furthest, Dot(body.Position() - start, ahead));
    }
    EXPECT_TRUE(waitedBehind) << "it waits behind it a while, as in a queue";
    EXPECT_GT(furthest, 25) << "it has got past";
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(AutopilotTest, LetsGoWhenAPopupOpens) {
    Drive(GameCities::NewYork);
    // Registered under the "Popups/" path but loaded below by its bare name. The transitions and
    // the GenericPopup are all that this popup needs.
    RegisterTemplate("Popups/AboutPopup", [](GameObject& root) {
        content::kit::AddPopupTransitions(root);
        root.AddComponent<GenericPopup>();
    });
    Do("autopilot roam 3");
    AssetsLoaderManager::Instance()->Load("AboutPopup", nullptr);
    // The command must come back early and name the popup, with the goal not reached and the car
    // less than a metre further on.
    const Json answer = Do("autopilot gas 60");
    EXPECT_EQ(answer["popup"], "AboutPopup");
    EXPECT_FALSE(answer["reached"]);
    EXPECT_LT(answer["metres"].get<float>(), 1);
}

TEST_P(CityRoamTest, TheAutopilotKeepsGoingOnTheRoad) {
    const float seconds = RoamSeconds();
    // Running totals, one per sample. The leading 0 gives the first sample something to add to,
    // and the last entry is the whole distance.
    std::vector<float> metres{0};
    // Both start at values that the first sample can only lower or match.
    float lowest = 1e9f, leastUp = 1;
    int recoveries = 0;
    float heldUp = 0;
    std::vector<float> offLane;
    for (float driven = 0; driven < seconds; driven += kSampleSeconds) {
        const Json answer = Do(fmt::format("autopilot roam {}", kSampleSeconds));
        metres.push_back(metres.back() + answer["metres"].get<float>());
        recoveries += answer["recoveries"].get<int>();
        heldUp = std::max(heldUp, answer["held_up_s"].get<float>());
        offLane.push_back(answer["off_lane_m"].get<float>());
        const Json car = State()["car"];
        lowest = std::min(lowest, car["position"][1].get<float>());
        leastUp = std::min(leastUp, car["up"].get<float>());
        // Fatal, unlike the checks after the loop: once the car has dropped through or turned
        // over, further samples would say nothing about its driving.
        ASSERT_GT(car["position"][1].get<float>(), -0.5f) << "fell through at " << car["position"];
        ASSERT_GT(car["up"].get<float>(), 0.5f) << "overturned at " << car["position"];
    }
    // Metres per second times 3.6. Over the default 600 s, the lowest average of 15 km/h means
    // 2500 m driven.
    const float kmh = metres.back() / seconds * 3.6f;
    // The median and the 90% mark are read by index, so the samples must be in order. The default
    // run has 120 of them, which gives indices 60, 108 and 119. These figures are printed for
    // information and no expectation depends on them.
    std::ranges::sort(offLane);
    std::cout << fmt::format("off the lane: median {:.1f} m, 90% {:.1f} m, most {:.1f} m\n",
                             offLane[offLane.size() / 2], offLane[offLane.size() * 9 / 10], offLane.back());
    std::cout << fmt::format("{}: {:.0f} s, {:.0f} m, {:.1f} km/h on average, held up {:.1f} s at most, {} "
                             "recoveries, lowest {:.2f} m, least up {:.2f}\n",
                             EnumName(GetParam()), seconds, metres.back(), kmh, heldUp, recoveries, lowest, leastUp);
    EXPECT_LT(heldUp, kLongestHoldUpSeconds) << "stuck";
    EXPECT_GT(kmh, kSlowestAverageKmh);
    EXPECT_EQ(State()["faults"], 0);
}

// Runs both parameterised tests once per city. The names from EnumName become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cities, CityRoamTest, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
} // namespace fc
