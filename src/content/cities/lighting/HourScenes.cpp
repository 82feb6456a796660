#include "content/cities/lighting/HourScenes.h"

#include "content/cities/lighting/HourLook.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/city/lighting/LevelQualityManager.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/lighting/OverTheShoulderLight.h"
#include "game/core/GameLayers.h"

namespace fc::content::lighting {
namespace {

constexpr std::string_view kPropsLightName = "Directinal_LIght_Realtime_Props";
constexpr int kReflectionPixels = 32;
/// At night a faint light picks out the props, which the lamps' pools do not reach everywhere.
constexpr float kPropsLightShare = 1.6f;
/// Between the lamps the night's blue leaves almost nothing for a yellow paint to give back, and the taxi went olive.
/// The glow of the streets falls on the player's car from over the viewer's shoulder: enough to read as taxi yellow,
/// not to shine. The shell and the wheels stand on the default layer, which the cockpit sees; the glass on the car's
/// own.
constexpr std::string_view kCarFillName = "Directional_Light_Car_Fill";
constexpr Color kCarFillColor = Color::Hex(0xD4E8FF);
constexpr float kCarFillIntensity = 0.33f;
constexpr float kCarFillPitch = 35;
constexpr float kCarFillYaw = 25;

Quat SunRotation(const HourLook& look) {
    return Euler(look.sunPitch, look.sunYaw, 0);
}

/// The sky in every direction, for what glossy surfaces reflect.
Color SkyTowards(const Sky& sky, Vec3 direction) {
    const float up = direction.y;
    if (up < 0)
        return Lerp(sky.horizon, sky.ground, SmoothStep(0, 0.3f, -up));
    return Lerp(sky.horizon, sky.zenith, SmoothStep(0, 0.7f, up));
}

/// A night under rain clouds: still the blue of the night, with the clouds' bellies lit faintly from the streets below,
/// and a horizon dark enough that the skyline stands against it and the fog, which takes its colour, does not wash the
/// street out to grey.
Sky RainSky() {
    return {.zenith = Color::Hex(0x0C1222),
            .horizon = Color::Hex(0x27314C),
            .ground = Color::Hex(0x0E121C),
            .sunColor = Color::Hex(0x40444C),
            .sunSizeDegrees = 0,
            .sunGlow = Color::Hex(0x000000),
            .cloudCover = 1,
            .cloudLight = Color::Hex(0x3A4562),
            .cloudShade = Color::Hex(0x121828)};
}

} // namespace

std::string HourSceneName(GameCities city, TimeOfDay time) {
    return EnumName(city) + "_" + EnumName(time);
}

void BuildHourScene(GameCities city, TimeOfDay time) {
    const HourLook& look = HourLookOf(city, time);
    auto& environment = GameObject::Create("Environment").AddComponent<Environment>();
    environment.skybox = look.sky.ToMaterial(HourSceneName(city, time));
    environment.ambientSky = look.ambientSky;
    environment.ambientGround = look.ambientGround;
    environment.exposure = look.exposure;
    environment.fogStart = look.fogStart;
    environment.fogOpacity = look.fogOpacity;

    GameObject& sun = GameObject::Create(std::string(LevelQualityManager::kCarLightName));
    sun.SetRotation(SunRotation(look));
    sun.AddComponent<Light>(LightType::Directional, look.sunColor, look.sunIntensity);

    if (time == TimeOfDay::Night) {
        GameObject& props = GameObject::Create(std::string(kPropsLightName));
        props.SetRotation(SunRotation(look));
        Light& light =
            props.AddComponent<Light>(LightType::Directional, look.sunColor, look.sunIntensity * kPropsLightShare);
        light.cullingMask =
            MaskOf(GameLayers::propsStaticLayer, GameLayers::propsDynamicLayer, GameLayers::foliageLayer);

        GameObject& fill = GameObject::Create(std::string(kCarFillName));
        fill.AddComponent<Light>(LightType::Directional, kCarFillColor, kCarFillIntensity).cullingMask =
            MaskOf(GameLayers::defaultLayer, GameLayers::carExteriorLayer);
        auto& shoulder = fill.AddComponent<OverTheShoulderLight>();
        shoulder.pitch = kCarFillPitch;
        shoulder.yaw = kCarFillYaw;
    }
}

void RegisterHourScenes() {
    for (const GameCities city : EnumValues<GameCities>()) {
        for (const TimeOfDay time : EnumValues<TimeOfDay>()) {
            Scenes::Register(HourSceneName(city, time), [city, time] { BuildHourScene(city, time); });
            Resources::Register<CubeMap>(MaterialsManager::ReflectionPath(city, time), [city, time] {
                const Sky sky = HourLookOf(city, time).sky;
                return std::make_shared<CubeMap>(kReflectionPixels,
                                                 [sky](Vec3 direction) { return SkyTowards(sky, direction); });
            });
        }
    }
    Resources::Register<Material>("Skyboxes/Skybox_Rain", [] { return RainSky().ToMaterial("Skybox_Rain"); });
    Resources::Register<Material>("Skyboxes/QZ_Rain_Skybox",
                                  [] { return Resources::Load<Material>("Skyboxes/Skybox_Rain"); });
}

} // namespace fc::content::lighting
