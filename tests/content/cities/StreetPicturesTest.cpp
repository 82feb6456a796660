// The four cities at street level at every hour, as a player first sees them.

#include "content/cities/City.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Environment.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/LightingScenarioSwitcher.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/StreetLights.h"
#include "game/city/roads/RoadTile.h"
#include "game/core/GameEnums.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

#include <chrono>

namespace fc::content {
namespace {

constexpr int kWidth = 640, kHeight = 360;

/// The signalled junction nearest the middle of the map, seen from down one of its streets, at a driver's height.
std::pair<Vec3, Vec3> StreetView(const CityPlan& plan) {
    const Junction* best = nullptr;
    for (const Junction& junction : plan.junctions)
        if (junction.signalled && (!best || Length(junction.position) < Length(best->position)))
            best = &junction;
    const JunctionArm& arm = best->arms.front();
    const Street& street = plan.streets[arm.street];
    const Vec2 eye = best->Point(arm, arm.mouth + 42, street.profile.LaneOffset(0) - street.profile.HalfWidth());
    return {FromPlan(eye, 3.0f), FromPlan(best->position - arm.direction * 20.0f, 2.0f)};
}

/// A corner of that junction close up: the kerb, the crossing, the stop line and a signal.
std::pair<Vec3, Vec3> CornerView(const CityPlan& plan) {
    const auto [eye, target] = StreetView(plan);
    const Vec3 ahead = Normalized(Flat(target - eye));
    const Vec3 corner = eye + ahead * 30.0f + Cross(kUp, ahead) * -6.0f;
    return {eye + ahead * 16.0f + Vec3{0, -1.2f, 0}, corner + Vec3{0, 1.5f, 0}};
}

class StreetPicturesTest : public EngineTest {
protected:
    StreetPicturesTest() {
        RegisterCityContent();
        Scenes::Register("Empty", [] {});
    }
};

TEST_F(StreetPicturesTest, EveryCityAtEveryHour) {
    std::vector<Bitmap> pictures;
    std::vector<std::string> captions;
    for (const GameCities city : EnumValues<GameCities>()) {
        const CityPlan& plan = GetCityPlan(EnumName(city));
        const auto started = std::chrono::steady_clock::now();
        CityObjects objects;
        BuildTogether([&] {
            objects = BuildCity(plan);
            for (const QualityLevel set : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
                Instantiate(LevelQualityManager::ObjectsPath(city, set));
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Wall time depends on how busy the machine is, so it is reported here rather than judged.
        RecordProperty(EnumName(city) + "_build_seconds", fmt::format("{:.2f}", seconds));

        bool loaded = false;
        LightingScenarioSwitcher* switcher = LightingScenarioSwitcher::Add(
            GameObject::Create("Lighting"), [&] { loaded = true; }, ToInt(TimeOfDay::Midday), false);
        ASSERT_TRUE(switcher);
        const auto [eye, target] = StreetView(plan);
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            if (time != TimeOfDay::Midday) {
                loaded = false;
                switcher->SwitchLightmap();
            }
            ASSERT_TRUE(RunUntil([&] { return loaded; }, 5));
            // As the level does once an hour has loaded.
            objects.level->Require<MaterialsManager>().Initialize(city, time);
            StreetLights{objects.junctionTiles.front()->Owner().Parent(), nullptr, QualityLevel::High}.Apply(time, city,
                                                                                                             false);

            pictures.push_back(Snapshot(eye, target, kWidth, kHeight, 60));
            const RenderStats stats = SnapshotStats();
            captions.push_back(fmt::format("{} {}: {} triangles, {} draws, built in {:.2f} s", EnumName(city),
                                           EnumName(time), stats.triangles, stats.drawCalls, seconds));
            KeepPicture(pictures.back(), EnumName(city) + "_" + EnumName(time));
            const auto [near, corner] = CornerView(plan);
            KeepPicture(Snapshot(near, corner, kWidth, kHeight, 60), EnumName(city) + "_" + EnumName(time) + "_Corner");
            std::cout << captions.back() << "\n";
        }
        // A rainy night, as the level makes it once the night has loaded: the rain sky over wet roads.
        StreetLights{objects.junctionTiles.front()->Owner().Parent(), nullptr, QualityLevel::High}.Apply(
            TimeOfDay::Night, city, true);
        Environment::Current().wetness = 0.8f;
        KeepPicture(Snapshot(eye, target, kWidth, kHeight, 60), EnumName(city) + "_Rain");
        Scenes::LoadNow("Empty");
    }
    KeepPicture(ContactSheet(pictures, 3, captions), "Streets");
}

} // namespace
} // namespace fc::content
