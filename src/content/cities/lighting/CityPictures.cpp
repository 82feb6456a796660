/*
 * Makes the pictures of the cities for the menus and the map, and serves them as textures.
 * ShootCityPictures builds each city in turn, photographs it at every hour from one viewpoint and
 * from above at midday, and writes PNG files. RegisterCityPictures later ties the same resource
 * paths to the baked files that exist. PrefetchMinimap can start decoding a map early, and
 * ReadBaked picks that result up when the texture is built.
 */
#include "content/cities/lighting/CityPictures.h"

#include "content/cities/City.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/core/Global.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Environment.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/LightingScenarioSwitcher.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/StreetLights.h"
#include "game/city/roads/RoadTile.h"

#include <filesystem>
#include <future>

namespace fc::content::lighting {
namespace {

/// The card is cut to fit the screen's frames, from 1.9:1 to 2.3:1.
constexpr int kCardWidth = 1200, kCardHeight = 540;
constexpr int kMinimapPixels = 1024;
constexpr float kViewHeightMetres = 11;
constexpr float kViewBackMetres = 110;
constexpr float kMinimapCameraMetres = 400;
/// Beyond the city's edge.
constexpr Color kMapBackground = Color::Hex(0x4E5A66);

/// The baked folder is "cities"; the files are named after the last part of their path.
constexpr std::string_view kBakedFolder = "cities";

std::string FileName(const std::string& path) {
    // Drops everything up to the first slash: "Minimaps/A_Minimap" becomes "A_Minimap.png". A path
    // without a slash is kept whole, because npos + 1 wraps to 0. Folders do not separate the
    // files, so names must differ without them.
    return path.substr(path.find('/') + 1) + ".png";
}

std::string BakedFile(const std::string& path) {
    return Paths::Baked(std::string(kBakedFolder) + "/" + FileName(path));
}

/// A picture being decoded on a thread of its own, for the builder of its texture to take.
struct PrefetchedPicture {
    std::string file;
    std::future<std::optional<Bitmap>> bitmap;
};

std::optional<Bitmap> ReadBaked(const std::string& file) {
    PrefetchedPicture& prefetched = Global<PrefetchedPicture>();
    // The prefetched picture serves only its own file, and only once: get() waits for the decoding
    // if need be and leaves the future invalid. Any other request, or a second one for the same
    // file, decodes on the spot.
    if (prefetched.file == file && prefetched.bitmap.valid()) {
        prefetched.file.clear();
        return prefetched.bitmap.get();
    }
    return Bitmap::ReadPng(file);
}

/// Down the widest street beside the city's most famous place (or its middle), from a little above the traffic, so
/// that the place stands at the side of a street lined with the city's buildings, trees and lamps.
std::pair<Vec3, Vec3> PostcardView(const CityPlan& plan) {
    int famous = -1;
    for (int i = 0; i < std::ssize(plan.blocks); ++i) {
        const Block& block = plan.blocks[i];
        // Of several landmarks the one nearest the plan's origin wins, and the first of equals.
        if (!block.landmark.empty() && (famous < 0 || Length(block.centre) < Length(plan.blocks[famous].centre)))
            famous = i;
    }
    const Vec2 focus = famous >= 0 ? plan.blocks[famous].centre : Vec2{0, 0};
    const auto score = [&](const Street& street) {
        const bool beside = famous >= 0 && (street.leftBlock == famous || street.rightBlock == famous);
        // Standing beside the landmark outweighs the rest; after that width counts before
        // nearness. A half width of 8 at 200 m scores 80 - 20 = 60, and one of 6 at 50 m scores 60
        // - 5 = 55. The plan needs at least one street, as the best is dereferenced below.
        return (beside ? 1000.0f : 0.0f) + street.profile.HalfWidth() * 10 -
               Distance(street.Point(street.length / 2), focus) / 10;
    };
    const Street& street = *std::ranges::max_element(plan.streets, {}, score);
    // From the near end, looking past the place towards the far end.
    const bool forwards = Distance(street.Point(street.begin), focus) > Distance(street.Point(street.end), focus);
    // The eye stands some 37 m outside the street's end that is farther from the focus. With begin
    // at 0 as that end and end at 200, it looks from -36.7 towards 200, sinking from 11 m to 4.4
    // m.
    const float from = forwards ? street.begin - kViewBackMetres / 3 : street.end + kViewBackMetres / 3;
    const float to = forwards ? street.end : street.begin;
    return {FromPlan(street.Point(from), kViewHeightMetres), FromPlan(street.Point(to), kViewHeightMetres * 0.4f)};
}

Bitmap Shoot(Renderer& renderer, Vec3 eye, Vec3 target, int width, int height) {
    GameObject& object = GameObject::Create("Postcard camera");
    object.SetPosition(eye);
    object.LookAt(target);
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 55;
    camera.farClip = 600;
    Bitmap picture = renderer.Capture(camera, width, height);
    // Removed at once, so that no postcard camera is left in the scene for the frames that follow.
    DestroyImmediate(&object);
    return picture;
}

Bitmap ShootMap(Renderer& renderer, const CityPlan& plan) {
    GameObject& object = GameObject::Create("Map camera");
    object.SetPosition({0, kMinimapCameraMetres, 0});
    // Looking straight down, the camera needs a level direction as its up; kForward thus becomes
    // the top of the map.
    object.LookAt({0, 0, 0}, kForward);
    Camera& camera = object.AddComponent<Camera>();
    // Half the plan's size each way from the centre, so the square picture spans the whole plan: a
    // city 512 m wide gets 2 pixels a metre.
    camera.orthographicSize = plan.size / 2;
    camera.nearClip = 1;
    camera.farClip = kMinimapCameraMetres + 50;
    camera.background = kMapBackground;
    Atmosphere& atmosphere = Environment::Current();
    // From 400 m up fog would veil the ground. The old setting is put back after the capture,
    // because later hours are shot in the same scene.
    const bool fog = std::exchange(atmosphere.fog, false);
    // From straight above everything is far away: small things, trees and lamps too, belong on the map.
    std::vector<std::pair<MeshRenderer*, float>> limits;
    for (MeshRenderer* each : GameObject::FindComponents<MeshRenderer>())
        limits.emplace_back(each, std::exchange(each->maxDistance, 0.0f));
    Bitmap picture = renderer.Capture(camera, kMinimapPixels, kMinimapPixels);
    // Each renderer gets its own limit back, or the postcards after the map would draw small
    // things at every distance.
    for (const auto& [each, limit] : limits)
        each->maxDistance = limit;
    atmosphere.fog = fog;
    DestroyImmediate(&object);
    return picture;
}

void Save(const Bitmap& picture, const std::string& folder, const std::string& path) {
    const std::string file = folder + "/" + FileName(path);
    if (!picture.WritePng(file))
        throw std::runtime_error("Cannot write " + file);
}

} // namespace

std::string CityCardPath(GameCities city, TimeOfDay time) {
    return "CityCards/" + EnumName(city) + "_" + EnumName(time);
}

std::string MinimapPath(GameCities city) {
    return "Minimaps/" + EnumName(city) + "_Minimap";
}

void ShootCityPictures(Engine& engine, Renderer& renderer, const std::string& folder) {
    // An empty scene to load between cities, so that one city's objects do not stay for the next
    // one's pictures.
    Scenes::Register("Empty", [] {});
    for (const GameCities city : EnumValues<GameCities>()) {
        const CityPlan& plan = GetCityPlan(EnumName(city));
        CityObjects objects;
        BuildTogether([&] {
            objects = BuildCity(plan);
            for (const QualityLevel set : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
                Instantiate(LevelQualityManager::ObjectsPath(city, set));
        });
        bool loaded = false;
        // The switcher starts at midday, and its callback reports through `loaded` when an hour is
        // in place.
        LightingScenarioSwitcher* switcher = LightingScenarioSwitcher::Add(
            GameObject::Create("Lighting"), [&] { loaded = true; }, ToInt(TimeOfDay::Midday), false);
        const auto [eye, target] = PostcardView(plan);
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            if (time != TimeOfDay::Midday) {
                // Cleared before the switch, or the flag of the previous hour would end the wait
                // below at once. The switch is not told which hour to take, so the files get the
                // right names only while the switcher steps through the hours in this loop's
                // order.
                loaded = false;
                switcher->SwitchLightmap();
            }
            // Loading proceeds while frames run. After 100 frames the wait ends either way and the
            // picture is taken.
            for (int frame = 0; frame < 100 && !loaded; ++frame)
                engine.RunFrame();
            // Materials and street lamps are set for the hour after the wait and before the shot,
            // so that the card shows them in step with the light map.
            objects.level->Require<MaterialsManager>().Initialize(city, time);
            StreetLights{objects.junctionTiles.front()->Owner().Parent(), nullptr, QualityLevel::High}.Apply(time, city,
                                                                                                             false);
            Save(Shoot(renderer, eye, target, kCardWidth, kCardHeight), folder, CityCardPath(city, time));
            if (time == TimeOfDay::Midday)
                Save(ShootMap(renderer, plan), folder, MinimapPath(city));
        }
        Scenes::LoadNow("Empty");
    }
}

void RegisterCityPictures() {
    std::vector<std::string> paths;
    for (const GameCities city : EnumValues<GameCities>()) {
        paths.push_back(MinimapPath(city));
        for (const TimeOfDay time : EnumValues<TimeOfDay>())
            paths.push_back(CityCardPath(city, time));
    }
    for (const std::string& path : paths) {
        const std::string file = BakedFile(path);
        // Pictures not baked yet are not registered at all. The loader keeps its own copy of the
        // file name, since it outlives this loop.
        if (std::filesystem::exists(file))
            Resources::Register<Texture>(path, [file] { return Texture(ReadBaked(file).value(), {.repeat = false}); });
    }
}

void PrefetchMinimap(GameCities city) {
    const std::string file = BakedFile(MinimapPath(city));
    if (!std::filesystem::exists(file))
        return;
    PrefetchedPicture& prefetched = Global<PrefetchedPicture>();
    if (prefetched.bitmap.valid())
        prefetched.bitmap.wait(); // a stale one, of a map that was never asked for
    // There is a single slot, so a new request replaces the last; the file name stored with it
    // lets ReadBaked tell whose picture it holds.
    prefetched = {file, std::async(std::launch::async, [file] { return Bitmap::ReadPng(file); })};
}

} // namespace fc::content::lighting
