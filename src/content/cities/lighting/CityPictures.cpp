#include "content/cities/lighting/CityPictures.h"

#include "content/cities/City.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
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

namespace fc::content::lighting {
namespace {

constexpr int kLargeWidth = 1280, kLargeHeight = 720;
constexpr int kSmallWidth = 512, kSmallHeight = 288;
constexpr int kMinimapPixels = 1024;
constexpr float kViewHeightMetres = 24;
constexpr float kViewBackMetres = 110;
constexpr float kMinimapCameraMetres = 400;
/// Beyond the city's edge.
constexpr Color kMapBackground = Color::Hex(0x39404A);

/// The baked folder is "cities"; the files are named after the last part of their path.
constexpr std::string_view kBakedFolder = "cities";

std::string FileName(const std::string& path) {
    return path.substr(path.find('/') + 1) + ".png";
}

/// Over a street towards the city's most famous place, or its middle if it has none.
std::pair<Vec3, Vec3> PostcardView(const CityPlan& plan) {
    Vec2 target{0, 0};
    float nearest = plan.size;
    for (const Block& block : plan.blocks) {
        if (!block.landmark.empty() && Length(block.centre) < nearest) {
            nearest = Length(block.centre);
            target = block.centre;
        }
    }
    const Junction* stand = nullptr;
    for (const Junction& junction : plan.junctions) {
        const float away = Distance(junction.position, target);
        if (away > kViewBackMetres * 0.6f &&
            (!stand ||
             std::abs(away - kViewBackMetres) < std::abs(Distance(stand->position, target) - kViewBackMetres)))
            stand = &junction;
    }
    const Vec2 eye = stand ? stand->position : target - Vec2{0, kViewBackMetres};
    return {FromPlan(eye, kViewHeightMetres), FromPlan(target, 6)};
}

Bitmap Shoot(Renderer& renderer, Vec3 eye, Vec3 target, int width, int height) {
    GameObject& object = GameObject::Create("Postcard camera");
    object.SetPosition(eye);
    object.LookAt(target);
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 55;
    camera.farClip = 600;
    Bitmap picture = renderer.Capture(camera, width, height);
    DestroyImmediate(&object);
    return picture;
}

Bitmap ShootMap(Renderer& renderer, const CityPlan& plan) {
    GameObject& object = GameObject::Create("Map camera");
    object.SetPosition({0, kMinimapCameraMetres, 0});
    object.LookAt({0, 0, 0}, kForward);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = plan.size / 2;
    camera.nearClip = 1;
    camera.farClip = kMinimapCameraMetres + 50;
    camera.background = kMapBackground;
    Atmosphere& atmosphere = Environment::Current();
    const bool fog = std::exchange(atmosphere.fog, false);
    Bitmap picture = renderer.Capture(camera, kMinimapPixels, kMinimapPixels);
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

std::string CityPicturePath(GameCities city) {
    return "CityPictures/" + EnumName(city);
}

std::string CityPicturePath(GameCities city, TimeOfDay time) {
    return "CityPictures/" + EnumName(city) + "_" + EnumName(time);
}

std::string MinimapPath(GameCities city) {
    return "Minimaps/" + EnumName(city) + "_Minimap";
}

void ShootCityPictures(Engine& engine, Renderer& renderer, const std::string& folder) {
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
        LightingScenarioSwitcher* switcher = LightingScenarioSwitcher::Add(
            GameObject::Create("Lighting"), [&] { loaded = true; }, ToInt(TimeOfDay::Midday), false);
        const auto [eye, target] = PostcardView(plan);
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            if (time != TimeOfDay::Midday) {
                loaded = false;
                switcher->SwitchLightmap();
            }
            for (int frame = 0; frame < 100 && !loaded; ++frame)
                engine.RunFrame();
            objects.level->Require<MaterialsManager>().Initialize(city, time);
            StreetLights{objects.junctionTiles.front()->Owner().Parent(), nullptr, QualityLevel::High}.Apply(time, city,
                                                                                                             false);
            Save(Shoot(renderer, eye, target, kSmallWidth, kSmallHeight), folder, CityPicturePath(city, time));
            if (time == TimeOfDay::Midday) {
                Save(Shoot(renderer, eye, target, kLargeWidth, kLargeHeight), folder, CityPicturePath(city));
                Save(ShootMap(renderer, plan), folder, MinimapPath(city));
            }
        }
        Scenes::LoadNow("Empty");
    }
}

void RegisterCityPictures() {
    std::vector<std::string> paths;
    for (const GameCities city : EnumValues<GameCities>()) {
        paths.push_back(CityPicturePath(city));
        paths.push_back(MinimapPath(city));
        for (const TimeOfDay time : EnumValues<TimeOfDay>())
            paths.push_back(CityPicturePath(city, time));
    }
    for (const std::string& path : paths) {
        const std::string file = Paths::Baked(std::string(kBakedFolder) + "/" + FileName(path));
        if (std::filesystem::exists(file))
            Resources::Register<Texture>(path, [file] { return Texture(*Bitmap::ReadPng(file), {.repeat = false}); });
    }
}

} // namespace fc::content::lighting
