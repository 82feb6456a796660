/*
 * Builds whole cities and checks their buildings against the plan, the physics world and a drawing
 * budget, then takes pictures for a person to compare. Build turns a plan into a road network,
 * streets and buildings, and most checks work on the resulting list of solids with their
 * footprints and heights. LightHour has to follow Build, as it uses those solids and the building
 * material. The view helpers only choose a camera position and return a snapshot. The
 * parameterised tests get a freshly built city each, while the picture test goes through all
 * cities itself so that they end up on shared sheets.
 */
#include "content/cities/buildings/CityBuildings.h"

#include "content/cities/network/CityNetwork.h"
#include "content/cities/plan/CityPlan.h"
#include "content/cities/streets/Streets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/render/lighting/Sky.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/city/roads/WaypointCar.h"
#include "game/city/roads/WaypointPeople.h"
#include "game/city/stations/ServiceStation.h"
#include "game/core/GameEnums.h"
#include "game/core/GameLayers.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

#include <chrono>

namespace fc::content {
namespace {

using buildings::Solid;

/// The buildings' share of what a frame may cost at 1280x720, by quality: Low, Medium, High.
struct Share {
    int triangles;
    int drawCalls;
};
// Indexed by the quality level, 0 to 2, so the rows must stay in that order.
constexpr Share kShares[] = {{20000, 50}, {33000, 83}, {66000, 133}};
// Indexed by a station's kind cast to a number, so the names must keep the order of that enum.
constexpr const char* kStationNames[] = {"gas station", "car service", "car wash"};

// The land uses on which at least one building is required. Blocks of other uses may stay empty.
bool IsBuiltUp(LandUse use) {
    return use == LandUse::Downtown || use == LandUse::MidRise || use == LandUse::LowRise || use == LandUse::Suburb;
}

// The mean of the corners, not the centre of the area: many corners on one side pull it that way.
// For the square (0, 0), (4, 0), (4, 4), (0, 4) it is (2, 2), and an outline without corners gives
// the origin.
Vec2 Middle(const Polygon& outline) {
    Vec2 sum{0};
    for (const Vec2& point : outline)
        sum += point / static_cast<float>(outline.size());
    return sum;
}

std::string Corners(const Polygon& outline) {
    std::string text;
    for (const Vec2& point : outline)
        text += fmt::format(" ({:.1f}, {:.1f})", point.x, point.y);
    return text;
}

/// A city with its streets and buildings, and the light of one hour.
class CityBuildingsTest : public EngineTest {
protected:
    void Build(GameCities city) {
        plan = &GetCityPlan(EnumName(city));
        const auto start = std::chrono::steady_clock::now();
        BuildTogether([this] {
            // The network comes first because the streets are built onto the objects it returns.
            objects = BuildCityNetwork(*plan);
            streets::BuildStreets(*plan, objects);
            built = buildings::BuildCityBuildings(*plan);
        });
        buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void LightHour(bool night) {
        GameObject& sun = GameObject::Create("Sun");
        sun.SetEulerAngles(night ? Vec3{40, 120, 0} : Vec3{48, 210, 0});
        fc::Light& light = sun.AddComponent<fc::Light>(LightType::Directional, Color::Hex(night ? 0x8090C0 : 0xFFF1DC));
        light.intensity = night ? 0.18f : 1.0f;
        Atmosphere& air = Environment::Current();
        // By day the map gets the sun's direction; by night it gets a zero vector in its place.
        auto map = std::make_shared<LightMap>(night ? Vec3{0} : sun.Forward());
        buildings::AddToLightMap(*built.solids, *map);
        air.lightMap = map;
        // Only the night replaces the sky and the ambient colours, and nothing here puts the day's
        // back. Each call also adds another sun, so a change of hour needs a restarted engine and
        // a new city.
        if (night) {
            Sky sky{.zenith = Color::Hex(0x060A1C),
                    .horizon = Color::Hex(0x1C2A4A),
                    .ground = Color::Hex(0x0A0C12),
                    .sunColor = Color::Hex(0xDDE6FF),
                    .sunSizeDegrees = 1,
                    .sunGlow = Color::Hex(0x0A0E1A),
                    .cloudCover = 0.2f,
                    .stars = 1};
            air.skybox = sky.ToMaterial();
            air.ambientSky = Color::Hex(0x1A2440);
            air.ambientGround = Color::Hex(0x0E1018);
        }
        built.material->SetFloat(property::kGlowStrength, night ? 1.0f : 0.0f);
    }

    /// From behind and above a car at the first start position, as the chase camera sees it.
    Bitmap StreetView(int start = 0) {
        // The index wraps round, so any start that is not negative is valid as long as the city
        // has at least one start position.
        const GameObject& pose = objects.startPositions->Child(start % objects.startPositions->ChildCount());
        const Vec3 at = pose.Position(), ahead = Flat(pose.Forward());
        return Snapshot(at - ahead * 6.5f + kUp * 2.4f, at + ahead * 30.0f + kUp * 2.0f, 1280, 720, 55);
    }

    /// Down the street with the most buildings of the city's common kind along it (not towers), from a car's lane.
    Bitmap BusiestStreetView() {
        const auto crowd = [&](const Street& street) {
            // The view looks from 6 m to 45 m along the street, and a minimum of 90 m keeps both
            // points well on it. Both returns must have the same type, hence the long zero.
            if (street.streetClass == StreetClass::Alley || street.end - street.begin < 90)
                return 0L;
            const Vec2 middle = street.Point((street.begin + street.end) / 2);
            // Counts solids between 6 and 45 high whose middle is within 45 m of the middle of the
            // street. Sheds and towers are left out by those heights.
            return std::ranges::count_if(*built.solids, [&](const Solid& solid) {
                return solid.top > 6 && solid.top < 45 && Distance(Middle(solid.footprint), middle) < 45;
            });
        };
        // The first street wins a tie, so the same plan gives the same view each time. The plan
        // must hold at least one street.
        const Street& street = *std::ranges::max_element(plan->streets, {}, crowd);
        // The camera stands in the lane but looks at a point nearer the street's centre line: with
        // a lane offset of 3 m, the target is 0.9 m from it.
        const float lane = street.profile.LaneOffset(0);
        return Snapshot(FromPlan(street.Point(street.begin + 6, lane), 2.4f),
                        FromPlan(street.Point(street.begin + 45, lane * 0.3f), 2.6f), 1280, 720, 55);
    }

    /// A station from across its street, and from a block away.
    Bitmap StationView(const StationSite& site, float distance) {
        // Close views are taken at an angle: a distance of 30 gives the point (-18, -24) in the
        // station's own coordinates. Far ones look along the street, from (-110, -8) for a
        // distance of 110.
        const Vec2 eye =
            distance < 50 ? site.Point(-distance * 0.6f, -distance * 0.4f - 12) : site.Point(-distance, -8);
        return Snapshot(FromPlan(eye, 2.2f), FromPlan(site.Point(0, 10), 4), 1280, 720, 55);
    }

    Bitmap AerialView() {
        // Scales with the city, so that maps of different sizes fill the picture alike. For a size
        // of 1000 the eye is at (-420, 231, -420) and looks at a point just past the middle, (42,
        // 0, 42).
        const float reach = plan->size * 0.42f;
        return Snapshot({-reach, reach * 0.55f, -reach}, {reach * 0.1f, 0, reach * 0.1f}, 1280, 720, 50);
    }

    // Points to the plan that GetCityPlan refers to; the fixture does not own it. It is null until
    // Build has run.
    const CityPlan* plan = nullptr;
    CityObjects objects;
    buildings::CityBuildings built;
    double buildSeconds = 0;
};

class EachCity : public CityBuildingsTest, public testing::WithParamInterface<GameCities> {
protected:
    EachCity() { Build(GetParam()); }
};

TEST_P(EachCity, EveryBlockIsBuiltOnAndTheStreetsStayClear) {
    std::vector<int> solidsPerBlock(plan->blocks.size());
    for (const Solid& solid : *built.solids) {
        // A solid is credited to a block by its middle alone, so one that overlaps two building
        // lines is not counted for both unless the middle lies within both.
        const Vec2 middle = Middle(solid.footprint);
        for (size_t block = 0; block < plan->blocks.size(); ++block)
            solidsPerBlock[block] += Contains(plan->blocks[block].buildingLine, middle);

        // Whatever a building stands on is a block's land or lies beyond the map, never a street or a pavement.
        for (const Vec2& corner : solid.footprint) {
            // Moving 0.3 m towards the middle keeps a corner that lies exactly on a boundary from
            // being judged by the neighbouring ground. With the middle at (0, 0), the corner (3,
            // 4) becomes (2.82, 3.76).
            const Vec2 inside = corner + Normalized(middle - corner) * 0.3f;
            // Looks straight down from 5 m to below the ground and sees only the road layer, so
            // the building itself is not in the way.
            const auto hit =
                Physics::Linecast(FromPlan(inside, 5), FromPlan(inside, -1), MaskOf(GameLayers::roadLayer));
            // No hit means that the corner is beyond the map, which is allowed. The message may
            // dereference the hit because it is put together only on failure, and failure implies
            // that there was one.
            ASSERT_TRUE(!hit || hit->collider->Owner().Parent()->Name() == "Land")
                << "a building on " << hit->collider->Owner().Parent()->Name() << " at " << inside.x << ", " << inside.y
                << " of one at " << middle.x << ", " << middle.y << Corners(solid.footprint);
        }
    }
    for (size_t block = 0; block < plan->blocks.size(); ++block) {
        const Block& each = plan->blocks[block];
        if (IsBuiltUp(each.use)) {
            EXPECT_GE(solidsPerBlock[block], 1)
                << "block " << block << " at " << each.centre.x << ", " << each.centre.y;
        }
    }

    // Compares footprints only and ignores height, so a waypoint under an overhanging solid counts
    // as inside it too.
    const auto inSomeSolid = [&](Vec3 point) {
        return std::ranges::any_of(*built.solids,
                                   [&](const Solid& solid) { return Contains(solid.footprint, ToPlan(point)); });
    };
    for (const WaypointCar* lane : GameObject::FindComponents<WaypointCar>())
        ASSERT_FALSE(inSomeSolid(lane->Position())) << lane->Owner().Name();
    for (const WaypointPeople* walk : GameObject::FindComponents<WaypointPeople>())
        ASSERT_FALSE(inSomeSolid(walk->Position())) << walk->Owner().Name();
}

TEST_P(EachCity, TheCarCannotLeaveTheMapOrDriveIntoABuilding) {
    // Outwards from every piece of the rim, at the height of a car, something stops it before the scenery ends.
    for (const RimSegment& segment : plan->rim) {
        const Vec2 out = RightOf(Normalized(segment.to - segment.from));
        // Starts 2 m inside the rim, so the ray crosses the rim itself and a barrier standing
        // right on it is not missed. With its length of reach + 12, it ends 10 m past the
        // segment's reach.
        const Vec3 from = FromPlan((segment.from + segment.to) / 2.0f - out * 2.0f, 0.7f);
        EXPECT_TRUE(Physics::Raycast(from, FromPlan(out), segment.reach + 12)) << from.x << ", " << from.z;
    }
    // Buildings are solid to the car.
    int tested = 0;
    for (const Solid& solid : *built.solids) {
        // Solids that begin above the ground are skipped, as the line below runs 1 m up and could
        // pass beneath them. They are not counted either: of 120 that stand on the ground, numbers
        // 25, 50, 75 and 100 are tested.
        if (solid.bottom > 0 || ++tested % 25 != 0)
            continue;
        const Vec2 middle = Middle(solid.footprint);
        // A point 1 m beyond the first corner, seen from the middle. The line from there to the
        // middle has to cross the building's outline.
        const Vec2 outside =
            middle + Normalized(solid.footprint[0] - middle) * (Distance(solid.footprint[0], middle) + 1);
        const auto hit =
            Physics::Linecast(FromPlan(outside, 1), FromPlan(middle, 1), MaskOf(GameLayers::buildingCollidersLayer));
        ASSERT_TRUE(hit) << middle.x << ", " << middle.y;
    }
}

TEST_P(EachCity, DrawsWithinItsShareAndReportsItsBuildTime) {
    // Wall time depends on how busy the machine is, so it is reported here rather than judged.
    RecordProperty("build_seconds", fmt::format("{:.2f}", buildSeconds));
    // The pictures and their costs are to include lighting, so this has to happen before the first
    // snapshot.
    LightHour(false);
    // Only the buildings' own cost is counted: the streets hang on the road tiles.
    GameObject::Find("RoadTiles")->SetActive(false);
    for (int level = 0; level < 3; ++level) {
        Quality::SetLevel(level);
        // From every start, and down the street with the most buildings along it.
        for (int start = 0; start <= objects.startPositions->ChildCount(); ++start) {
            // The loop runs one step past the last start position, and that extra step stands for
            // the busiest street.
            const bool busiest = start == objects.startPositions->ChildCount();
            const Bitmap picture = busiest ? BusiestStreetView() : StreetView(start);
            if (level == 2)
                KeepPicture(picture, fmt::format("{}-start{}", plan->name, start));
            // The figures belong to the latest snapshot, so they must be read before another one
            // is taken.
            const RenderStats stats = SnapshotStats();
            EXPECT_LE(stats.triangles, kShares[level].triangles) << "quality " << level << ", view " << start;
            EXPECT_LE(stats.drawCalls, kShares[level].drawCalls) << "quality " << level << ", view " << start;
            std::printf("%s quality %d view %d: %d triangles, %d draws\n", plan->name.c_str(), level, start,
                        stats.triangles, stats.drawCalls);
        }
    }
    // What the software rasteriser spends on the busiest street, picture read-back included.
    const auto timeShots = [&] {
        constexpr int kShots = 5;
        // One shot is taken before the clock starts, so that work done only on a first drawing
        // does not count towards the average of the five.
        BusiestStreetView();
        const auto from = std::chrono::steady_clock::now();
        for (int shot = 0; shot < kShots; ++shot)
            BusiestStreetView();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count() / kShots;
    };
    Quality::SetLevel(0);
    const double withBuildings = timeShots();
    // The busiest street is chosen from the list of solids, which hiding the objects does not
    // change. Both timings therefore show the same view, and their difference is the buildings'
    // share.
    GameObject::Find("Buildings")->SetActive(false);
    const double without = timeShots();
    std::printf("%s: network and buildings built in %.2f s; busiest street at Low in %.1f ms, %.1f without buildings\n",
                plan->name.c_str(), buildSeconds, withBuildings, without);
    // The level is global, so it is put back to High for whatever runs next in this process.
    Quality::SetLevel(2);
}

INSTANTIATE_TEST_SUITE_P(Cities, EachCity, testing::ValuesIn(EnumValues<GameCities>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

/// Street level by day and by night, and from the air, for each city: a stranger should tell them apart.
TEST_F(CityBuildingsTest, ShowsEachCityByDayFromAboveAndLitAtNight) {
    std::vector<Bitmap> pictures;
    std::vector<std::string> captions, stationCaptions, landmarkCaptions;
    std::vector<Bitmap> stations, landmarks;
    for (const GameCities city : EnumValues<GameCities>()) {
        // Removes the previous city; without it, its objects would still stand among those of the
        // next one.
        RestartEngine();
        Build(city);
        LightHour(false);
        const Bitmap street = BusiestStreetView();
        KeepPicture(street, plan->name + "-street");
        pictures.push_back(street.Resized(640, 360));
        // From this height the fog would hide much of the city. It is switched on again for the
        // street-level station pictures.
        Environment::Current().fog = false;
        pictures.push_back(AerialView().Resized(640, 360));
        Environment::Current().fog = true;
        for (int kind = 0; kind < 3; ++kind) {
            const StationSite& site = plan->stations[kind];
            stations.push_back(StationView(site, 30).Resized(640, 360));
            stationCaptions.push_back(plan->name + " " + kStationNames[static_cast<int>(site.kind)]);
        }
        for (const Block& block : plan->blocks) {
            if (block.landmark.empty())
                continue;
            // From high enough to see it over any tower in the way.
            const Vec2 away = Normalized(Vec2{-1, -0.6f}) * (block.clearRadius + 100);
            // Two cities have towers that would block a lower view. The eye is also 100 m outside
            // the block's clear radius: a radius of 40 puts it 140 m from the centre.
            const float height = plan->name == "NewYork" || plan->name == "LosAngeles" ? 220.0f : 75.0f;
            landmarks.push_back(
                Snapshot(FromPlan(block.centre + away, height), FromPlan(block.centre, 15), 640, 360, 55));
            landmarkCaptions.push_back(plan->name + " " + block.landmark);
        }
        stations.push_back(StationView(plan->stations[0], 110).Resized(640, 360));
        stationCaptions.push_back(plan->name + " from afar");
        // The night needs a new start because the day's sun and light map would otherwise remain
        // in the scene.
        RestartEngine();
        Build(city);
        LightHour(true);
        const Bitmap night = BusiestStreetView();
        KeepPicture(night, plan->name + "-night");
        // A station's forecourt is lit, and its free bay glows, so that it is found in the dark.
        for (ServiceStation* station : GameObject::FindComponents<ServiceStation>())
            station->SwitchLights(true);
        stations.push_back(StationView(plan->stations[0], 30).Resized(640, 360));
        stationCaptions.push_back(plan->name + " " + kStationNames[static_cast<int>(plan->stations[0].kind)] +
                                  " at night");
        // Lit windows, signs and neon stand out of the dark.
        int lit = 0;
        // Looks at every fourth pixel in both directions, which is one in sixteen. A pixel counts
        // as lit if red and green together exceed 1.3 of a possible 2, so the blue of the night
        // sky does not add to it.
        for (int y = 0; y < night.Height(); y += 4) {
            for (int x = 0; x < night.Width(); x += 4)
                lit += night.Get(x, y).r + night.Get(x, y).g > 1.3f;
        }
        // At 1280x720 there are 57600 samples, and one in fifty, so more than 1152, has to be lit.
        EXPECT_GT(lit, night.Width() * night.Height() / 16 / 50) << plan->name << " has too few lights at night";
        pictures.push_back(night.Resized(640, 360));
        // The captions are matched to the pictures by position, so this order has to be the one in
        // which the three were added above.
        for (const char* view : {"street", "aerial", "night"})
            captions.push_back(plan->name + " " + view);
    }
    KeepPicture(ContactSheet(pictures, 3, captions), "cities");
    // Five to a row because each city adds five: its three stations, one from afar and one at
    // night. A sixth would shift the rows of all later cities.
    KeepPicture(ContactSheet(stations, 5, stationCaptions), "stations");
    KeepPicture(ContactSheet(landmarks, 4, landmarkCaptions), "landmarks");
}

} // namespace
} // namespace fc::content
