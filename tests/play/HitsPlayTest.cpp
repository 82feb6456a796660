// The player's taxi driven into each thing on the street that can be hit: a prop goes over and stays down, a walker
// falls and a ragdoll takes his place, a rider turns see-through for a moment, and a car is shoved and dents the
// taxi. FARECREST_PICTURES=folder keeps a strip of each hit, seen from the side.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/city/level/LevelManager.h"
#include "game/city/props/DynamicObject.h"
#include "game/core/GameLayers.h"
#include "game/people/GenericMan.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/traffic/RoadVehicle.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/TwoWheelVehicle.h"
#include "game/vehicle/Car.h"
#include "play/PlayTest.h"
#include "support/Snapshot.h"

#include <functional>
#include <map>
#include <random>
#include <ranges>

namespace fc {
namespace {

/// Far enough to be going at a fair lick when it arrives.
constexpr float kRunUpMetres = 18;
constexpr float kSideMetres = 8;

class HitsPlayTest : public PlayTest {
protected:
    void SetUp() override {
        EnterCity(GameCities::NewYork);
        CloseGreetingPopups();
        Do("step 15");
    }

    /// Plays on, half a second at a time, until the condition holds; false after a minute.
    bool RunUntilDo(const std::function<bool()>& condition) {
        for (int half = 0; half < 120; ++half) {
            if (condition())
                return true;
            Do("step 0.5");
        }
        return false;
    }

    /// One of that kind that has just pulled up at a red light, so that it will stand there a while.
    template <typename Vehicle>
    Vehicle* JustStoppedAtRed(const std::vector<BotInfo>& list, TrafficParticipants type) {
        std::map<const GenericVehicle*, bool> waiting;
        Vehicle* found = nullptr;
        for (int frame = 0; frame < 60 * 60 && !found; frame += 6) {
            for (const BotInfo& info : list) {
                auto* each = dynamic_cast<Vehicle*>(info.bot.Get());
                if (!each || info.type != type)
                    continue;
                const bool now = each->State() == VehicleState::StopInPoint && each->Velocity() < 0.2f;
                if (now && waiting.contains(each) && !waiting[each])
                    found = each;
                waiting[each] = now;
            }
            if (!found)
                Do("step 0.1");
        }
        return found;
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static Car& Taxi() { return *Level().playerCar; }

    /// Open ground in sight of `post`. The land under a building is as low as a carriageway, and a building's walls
    /// are surfaces, so a car put down inside one stays there.
    static bool Outdoors(Vec3 point, Vec3 post) {
        const LayerMask walls = MaskOf(GameLayers::buildingCollidersLayer);
        return Physics::Raycast(point + kUp * 2.0f, -kUp, 4, MaskOf(GameLayers::roadLayer)) &&
               !Physics::Raycast(point + kUp * 300.0f, -kUp, 299, walls) &&
               !Physics::Linecast(point + kUp * 0.6f, post + kUp * 0.6f, walls);
    }

    /// The street's posts and props, the nearest to the taxi first, each with a point of carriageway `metres` from
    /// it, on the open side.
    static std::vector<std::pair<Vec3, Vec3>> KerbsidePosts(float metres) {
        std::vector<DynamicObject*> posts;
        for (DynamicObject* each : GameObject::FindComponents<DynamicObject>())
            if (each->Owner().IsActiveInHierarchy())
                posts.push_back(each);
        const Vec3 taxi = Taxi().GetCarPosition();
        std::ranges::sort(posts, {},
                          [&](const DynamicObject* each) { return Distance(each->Owner().Position(), taxi); });
        std::vector<std::pair<Vec3, Vec3>> found;
        for (const DynamicObject* post : posts) {
            const Vec3 at = post->Owner().Position();
            for (int step = 0; step < 32; ++step) {
                const Vec3 probe = at + AngleAxis(11.25f * static_cast<float>(step), kUp) * Vec3{0, 0, metres};
                const auto ground = Physics::Raycast(probe + kUp * 2.0f, -kUp, 4, MaskOf(GameLayers::roadLayer));
                if (ground && ground->point.y < 0.01f && Outdoors(probe, at)) {
                    found.emplace_back(at, probe);
                    break;
                }
            }
        }
        return found;
    }

    /// Whether the taxi could run at `target` along `direction` with nothing but the ground and `aim` in the way.
    static bool ClearRunUp(Vec3 target, Vec3 direction, const GameObject& aim) {
        const Vec3 start = target - direction * kRunUpMetres;
        const Vec3 side = Cross(kUp, direction);
        // All four wheels on the carriageway, clear of kerbs and anything standing there.
        for (const Vec3& corner :
             {side + direction * 2.0f, side - direction * 2.0f, -side + direction * 2.0f, -side - direction * 2.0f}) {
            const auto ground = Physics::Raycast(start + corner + kUp * 3.0f, -kUp, 5, MaskOf(GameLayers::roadLayer));
            if (!ground || ground->point.y > 0.05f)
                return false;
        }
        const LayerMask mask = kAllLayers & ~MaskOf(GameLayers::roadLayer);
        const auto inTheWay = [&](const Collider* collider) {
            const GameObject* struck = collider ? &collider->Owner() : nullptr;
            return struck && struck != &aim && !struck->IsChildOf(aim) && !struck->GetComponentInParent<Car>();
        };
        // Room to stand, which a ray from inside a body would not notice.
        for (const Collider* near : Physics::OverlapSphere(start + kUp * 1.0f, 2.6f, mask))
            if (inTheWay(near))
                return false;
        for (const float offset : {-1.0f, 0.0f, 1.0f})
            for (const float height : {0.4f, 1.0f}) {
                const Vec3 from = start - direction * 2.5f + side * offset + kUp * height;
                const auto hit = Physics::Linecast(from, target + side * offset + kUp * height, mask);
                if (hit && inTheWay(hit->collider))
                    return false;
            }
        return true;
    }

    /// The first of `directions` along which the run-up is clear, tried also turned by quarters.
    static std::optional<Vec3> RunUp(Vec3 target, std::vector<Vec3> directions, const GameObject& aim) {
        for (const Vec3& given : directions) {
            const Vec3 direction = Normalized(Vec3{given.x, 0, given.z});
            for (const float turn : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f})
                if (const Vec3 turned = AngleAxis(turn, kUp) * direction; ClearRunUp(target, turned, aim))
                    return turned;
        }
        return std::nullopt;
    }

    /// Puts the taxi `kRunUpMetres` short of `target`, coming along `direction`, and floors it until `hit` holds.
    /// Keeps pictures from the side before, at and after the hit. False when it never hits.
    bool Ram(Vec3 target, Vec3 direction, const std::function<bool()>& hit, const std::string& name) {
        direction = Normalized(Vec3{direction.x, 0, direction.z});
        Taxi().Respawn(target - direction * kRunUpMetres + Vec3{0, 0.3f, 0}, LookRotation(direction, kUp));
        Taxi().StartResumingCar();
        Do("step 1.5");
        const Vec3 side = Cross(kUp, direction);
        const auto view = [&](Vec3 at) {
            return Snapshot(at + side * kSideMetres + Vec3{0, 2.5f, 0} - direction * 2.0f, at + Vec3{0, 0.8f, 0}, 480,
                            270);
        };
        std::vector<Bitmap> strip{view(target)};
        Do("key W down");
        bool struck = false;
        for (int frame = 0; frame < 60 * 8 && !struck; ++frame) {
            Do("step 0.0167");
            struck = hit();
        }
        Do("key W up");
        if (!struck) {
            ADD_FAILURE() << name << ": never hit; the taxi is at " << State()["car"] << ", the target at " << target.x
                          << ", " << target.z;
            return false;
        }
        strip.push_back(view(target));
        Do("key S down; step 0.4");
        strip.push_back(view(target));
        Do("step 0.8; key S up");
        strip.push_back(view(target));
        KeepPicture(ContactSheet(strip, 4, {"before", "the hit", "0.4 s", "1.2 s"}), "hit-" + name);
        return true;
    }
};

TEST_F(HitsPlayTest, APropGoesOverAndStaysDown) {
    // Of the props near the taxi, the first that can be come at from the carriageway, along the kerb.
    std::vector<DynamicObject*> props;
    for (DynamicObject* each : GameObject::FindComponents<DynamicObject>())
        if (each->Owner().IsActiveInHierarchy())
            props.push_back(each);
    const Vec3 taxi = Taxi().GetCarPosition();
    std::ranges::sort(props, {}, [&](const DynamicObject* each) { return Distance(each->Owner().Position(), taxi); });
    DynamicObject* prop = nullptr;
    Vec3 at{}, way{};
    for (DynamicObject* each : props) {
        at = each->Owner().Position();
        std::optional<Vec3> road;
        for (int step = 0; step < 16 && !road; ++step) {
            const Vec3 probe = at + AngleAxis(22.5f * static_cast<float>(step), kUp) * Vec3{0, 0, 5};
            const auto ground = Physics::Raycast(probe + kUp * 2.0f, -kUp, 4, MaskOf(GameLayers::roadLayer));
            if (ground && ground->point.y < 0.03f)
                road = probe;
        }
        if (!road)
            continue;
        const Vec3 across = Normalized(at - *road), along = Cross(kUp, across);
        if (const auto found = RunUp(at, {along + across * 0.3f, -along + across * 0.3f}, each->Owner())) {
            prop = each;
            way = *found;
            break;
        }
    }
    ASSERT_NE(prop, nullptr) << "no prop to be come at of " << props.size();
    const float damageBefore = Taxi().GetDamage();
    ASSERT_TRUE(Ram(
        at, way, [&] { return prop->WasHit(); }, "prop"));
    Do("step 3");
    // Knocked over, it lies where it fell; one thrown clear may land on its feet. Either way it is not put back.
    const bool lies = Dot(prop->Owner().Up(), kUp) < 0.9f;
    const bool thrownClear = Distance(prop->Owner().Position(), at) > 1.0f;
    EXPECT_TRUE(lies || thrownClear) << "it should stay where it fell";
    EXPECT_GE(Taxi().GetDamage(), damageBefore);
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(HitsPlayTest, AWalkerFallsAndARagdollTakesHisPlace) {
    TrafficPeopleManager& people = *Level().trafficPeopleManager;
    // Someone standing at a crossing, who will not walk out of the way.
    const GenericMan* walker = nullptr;
    ASSERT_TRUE(RunUntilDo([&] {
        for (const ManInfo& info : people.PeopleInfoList())
            if (info.man && info.type == TrafficParticipants::PeopleWalk && info.man->trafficLightsReach &&
                info.man->CharacterState == ManState::TrafficLight)
                walker = info.man;
        return walker != nullptr;
    }));
    const Vec3 at = walker->Owner().Position();
    const Vec3 across = walker->Owner().Forward();
    const auto ragdolled = [&] {
        for (const ManInfo& info : people.PeopleInfoList())
            if (info.ragdoll)
                return true;
        return false;
    };
    // From the crossing's far side, straight over the kerb at him, or else along the pavement.
    const auto way = RunUp(at, {-across, walker->Owner().Right(), -walker->Owner().Right()}, walker->Owner());
    ASSERT_TRUE(way) << "no clear run at the walker";
    ASSERT_TRUE(Ram(at, *way, ragdolled, "walker"));
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(HitsPlayTest, ARiderTurnsSeeThroughForAMoment) {
    TrafficBycicleManager& bicycles = *Level().trafficBycicleManager;
    auto* bike = JustStoppedAtRed<TwoWheelVehicle>(bicycles.BotInfoList(), TrafficParticipants::Bycicle);
    ASSERT_NE(bike, nullptr);
    ASSERT_NE(bike->Rider(), nullptr);
    // Head on, in its own lane: it stops for the taxi ahead, as a car does. (From behind, the taxi would turn the
    // light green for both.)
    const Vec3 at = bike->Owner().Position() + bike->Owner().Forward() * 3.0f;
    const auto way = RunUp(at, {-bike->Owner().Forward()}, bike->Owner());
    ASSERT_TRUE(way) << "no clear run at the rider";
    ASSERT_TRUE(Ram(
        at, *way, [&] { return bike->RiderSeeThrough(); }, "rider"));
    Do("step 3");
    EXPECT_FALSE(bike->RiderSeeThrough()) << "the rider should show again";
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(HitsPlayTest, ACarIsShovedAndDentsTheTaxi) {
    TrafficManager& traffic = *Level().trafficManager;
    RoadVehicle* car = JustStoppedAtRed<RoadVehicle>(traffic.BotInfoList(), TrafficParticipants::RegularCar);
    ASSERT_NE(car, nullptr);
    // Head on, in its own lane: it stops for the taxi ahead, and the taxi runs into it. (Come at from behind, the
    // taxi would turn the light green for both.)
    const Vec3 at = car->Owner().Position() + car->Owner().Forward() * 4.0f;
    const auto way = RunUp(at, {-car->Owner().Forward()}, car->Owner());
    ASSERT_TRUE(way) << "no clear run at the car";
    const Vec3 stood = car->Owner().Position();
    const float damageBefore = Taxi().GetDamage();
    ASSERT_TRUE(Ram(
        at, *way, [&] { return Taxi().GetDamage() > damageBefore; }, "car"));
    Do("step 1");
    EXPECT_GT(Distance(car->Owner().Position(), stood), 0.3f) << "it should have been shoved";
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(HitsPlayTest, ATaxiPressedAgainstAPostOnTheKerbComesOffIt) {
    // Posts at the kerb's edge, each come at slowly from the carriageway at a shallow seeded angle and offset, so
    // that the taxi rides up the kerb ramp beside it or into its base. Pressed there to a standstill under throttle,
    // it must back off.
    constexpr int kPosts = 10, kRunsEach = 4;
    std::mt19937 dice(7);
    std::uniform_real_distribution<float> unit(0, 1);
    int pressed = 0;
    std::vector<std::string> stuck;
    const auto posts = KerbsidePosts(3);
    for (const auto& [at, carriageway] : posts | std::views::take(kPosts)) {
        const Vec3 across = Normalized(Flat(at - carriageway)), along = Cross(kUp, across);
        for (int run = 0; run < kRunsEach; ++run) {
            const float side = unit(dice) < 0.5f ? 1.0f : -1.0f;
            const float degrees = 2 + 28 * unit(dice);
            const float offset = -0.5f + 3 * unit(dice);
            const float back = 6 + 4 * unit(dice);
            const float pulse = 0.2f + 0.4f * unit(dice);
            const Vec3 way = Normalized(along * side + across * std::tan(degrees * kDegToRad));
            const Vec3 start = at - way * back - across * offset;
            if (!Outdoors(start, at))
                continue;
            Taxi().Repair(1);
            Taxi().Respawn(start + Vec3{0, 0.3f, 0}, LookRotation(way, kUp));
            Taxi().StartResumingCar();
            // Creeping up in short pushes, as a player edging onto the kerb does, then the throttle held.
            Do(fmt::format("step 1.5; key W down; step {0}; key W up; step 1; key W down; step {0}; key W up; step 1; "
                           "key W down; step 2.5",
                           pulse));
            if (Taxi().GetVelocity() > 2) {
                Do("key W up; step 0.5");
                continue;
            }
            ++pressed;
            const Vec3 held = Taxi().GetCarPosition();
            Do("key W up; key R down; step 0.1; key R up; key W down; step 2.5; key W up; key R down; step 0.1; "
               "key R up");
            const float moved = Distance(Taxi().GetCarPosition(), held);
            Do("step 0.5");
            if (moved < 1.0f)
                stuck.push_back(fmt::format("at {:.1f}, {:.1f}: {} {:.0f} deg, {:.1f} m across, moved {:.2f} m", at.x,
                                            at.z, side > 0 ? "along" : "against", degrees, offset, moved));
        }
    }
    EXPECT_GE(pressed, kPosts) << "too few runs pressed the taxi against a post";
    EXPECT_TRUE(stuck.empty()) << stuck.size() << " of " << pressed << " stuck, the first " << stuck.front();
    EXPECT_EQ(State()["faults"], 0);
}

TEST_F(HitsPlayTest, ATaxiAtRestAgainstTheKerbClimbsIt) {
    // Standing with its front or rear wheels just short of the kerb, from square on to a glancing angle, the taxi
    // gets up onto the pavement under throttle, forwards and in reverse.
    const LayerMask road = MaskOf(GameLayers::roadLayer);
    struct Case {
        float degrees;
        bool reverse;
    };
    constexpr Case kCases[] = {{90, false}, {90, true}, {45, false}, {45, true},
                               {20, false}, {20, true}, {10, false}, {10, true}};
    constexpr int kKerbs = 4;
    constexpr float kWheelsShortMetres = 2.0f;
    int kerbs = 0;
    std::vector<std::string> held;
    for (const auto& [post, carriageway] : KerbsidePosts(5)) {
        if (kerbs >= kKerbs)
            break;
        // Clear of the post itself, and then the kerb's edge straight across from the carriageway.
        const Vec3 across = Normalized(Flat(post - carriageway));
        std::optional<Vec3> edge;
        for (float metres = 0; metres < 8 && !edge; metres += 0.05f) {
            const Vec3 probe = carriageway + across * metres + Cross(kUp, across) * 4.0f;
            const auto ground = Physics::Raycast(probe + kUp * 2.0f, -kUp, 4, road);
            if (ground && ground->point.y > 0.06f)
                edge = probe;
        }
        if (!edge || !Outdoors(*edge, post))
            continue;
        ++kerbs;
        for (const Case& each : kCases) {
            const float sine = std::sin(each.degrees * kDegToRad);
            const Vec3 way = Normalized(across * sine + Cross(kUp, across) * std::cos(each.degrees * kDegToRad));
            Taxi().Repair(1);
            Taxi().Respawn(*edge - way * (kWheelsShortMetres / std::max(sine, 0.5f)) + Vec3{0, 0.3f, 0},
                           LookRotation(each.reverse ? -way : way, kUp));
            Taxi().StartResumingCar();
            Do("step 1.5");
            Taxi().Owner().Require<Rigidbody>().SetVelocity(Vec3{0});
            if (each.reverse)
                Do("key R down; step 0.1; key R up");
            const Vec3 from = Taxi().GetCarPosition();
            Do("key W down; step 3; key W up");
            const Vec3 to = Taxi().GetCarPosition();
            if (each.reverse)
                Do("key R down; step 0.1; key R up");
            // Up on the pavement, or at least well on its way: what the kerb holds stays on the road.
            const auto ground = Physics::Raycast(to + kUp, -kUp, 3, road);
            const bool up = ground && ground->point.y > 0.06f;
            const bool traffic = !Physics::OverlapSphere(to + kUp, 4.0f, MaskOf(GameLayers::botsLayer)).empty();
            if (!up && Distance(Flat(to), Flat(from)) < 2.0f && !traffic)
                held.push_back(fmt::format("at {:.1f}, {:.1f}: {:.0f} deg{}, moved {:.2f} m", edge->x, edge->z,
                                           each.degrees, each.reverse ? " in reverse" : "",
                                           Distance(Flat(to), Flat(from))));
        }
    }
    EXPECT_EQ(kerbs, kKerbs) << "too few kerbs found";
    EXPECT_TRUE(held.empty()) << held.size() << " held by the kerb, the first " << held.front();
    EXPECT_EQ(State()["faults"], 0);
}

} // namespace
} // namespace fc
