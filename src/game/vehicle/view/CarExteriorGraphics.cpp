/*
 * Applies the car's state to its scene objects and materials: lamps by switching their holders,
 * paint, dirt and reflections by writing to the body materials, and the chase camera by sliding
 * its follow point. Initialize gathers the materials for real-time reflections and creates the
 * watch point, so it must precede EnableRealtimeReflections. Lamp changes go either straight to
 * ShowBeams or through a routine that moves the lids first. The paint methods look their materials
 * up afresh on each call and so don't depend on Initialize.
 */
#include "game/vehicle/view/CarExteriorGraphics.h"

#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Projector.h"
#include "engine/scene/Resources.h"
#include "game/core/util/MaterialSelector.h"
#include "game/vehicle/view/RealTimeReflection.h"
#include "game/vehicle/view/TaxiSign.h"

namespace fc {
namespace {

struct DirtBand {
    float from;
    std::string_view texture;
    float reflectionStrength;
};

constexpr float kSmokeFromDamage = 0.6f;
constexpr float kLeastSmokePerSecond = 2;
constexpr float kMostSmokePerSecond = 22;
/// Pale steam at first; a broken engine smokes dark.
constexpr Color kLightSmoke = Color::Hex(0xF2F2F4, 0.5f);
constexpr Color kDarkSmoke = Color::Hex(0x505058, 0.85f);

// Must stay in ascending order, because ApplyDirt keeps the last band whose threshold is reached.
// The first one is also the fallback.
constexpr DirtBand kDirtBands[] = {
    {0, "", 0.25f}, {0.5f, "Dirt_Light", 0.2f}, {0.7f, "Dirt_Medium", 0.15f}, {0.85f, "Dirt_Full", 0.1f}};

} // namespace

// Night in New York, for example, looks for "Reflection_Probes/NewYork/ReflectionProbe_Night".
std::shared_ptr<Texture> CarExteriorGraphics::LoadReflectionProbe(GameCities city, TimeOfDay time) {
    const std::string path = "Reflection_Probes/" + EnumName(city) + "/ReflectionProbe_" + EnumName(time);
    return Resources::Exists<CubeMap>(path) ? Resources::Load<CubeMap>(path) : nullptr;
}

void CarExteriorGraphics::Initialize(bool withMirror, float dirtPercent, float maxDirt,
                                     std::shared_ptr<CarSounds> sounds, GameMode gameMode, TimeOfDay time) {
    reflectionMaterials = PaintMaterials();
    for (const auto& glass : MaterialSelector::GetMaterials(Renderers(), MaterialType::Windshield))
        reflectionMaterials.push_back(glass);
    // Made beside the follow point at its rest position, so it stays put under the same parent
    // while CarExteriorUpdate slides the follow point.
    cameraWatchPoint = cameraFollowPoint->Parent()->CreateChild("CameraWatchPoint", cameraFollowPoint->LocalPosition());
    UpdateEngineOn(false);
    GenericCarGraphics::Initialize(withMirror, dirtPercent, maxDirt, std::move(sounds), gameMode, time);
    Refresh();
}

void CarExteriorGraphics::Refresh() {
    InitializeBlinker(blinkerLeft, blinkerRight);
    GenericCarGraphics::Refresh();
}

void CarExteriorGraphics::CarExteriorUpdate(float speed) {
    constexpr float kFollowRatePerSecond = 10;
    // A speed of 75 aims at -2.5 and 150 at -5. Beyond that the target runs on, and the clamp
    // below holds the offset at -maxDelay.
    const float target = -speed / MaxSpeedForWatchpoint * maxDelay;
    zOffset = std::max(Lerp(zOffset, target, Time::DeltaTime() * kFollowRatePerSecond), -maxDelay);
    cameraFollowPoint->SetLocalPosition({Vec2{cameraFollowPoint->LocalPosition()}, zOffset});
}

void CarExteriorGraphics::GenericGraphicsLateUpdate() {
    if (realTimeReflection)
        realTimeReflection->UpdateCubeMap();
}

void CarExteriorGraphics::UpdateMainLights(int lightsState) {
    if (mainLightsWithAnimation)
        RisedMainLightsObjects(lightsState);
    else
        ShowBeams(lightsState);
}

// State 0 is dark, 1 lights the short beams with their projectors, and 2 lights both holders but
// drops the short projectors. Other values change nothing.
void CarExteriorGraphics::ShowBeams(int lightsState) {
    if (lightsState < 0 || lightsState > 2)
        return;
    shortLightsHolder->SetActive(lightsState > 0);
    longLightsHolder->SetActive(lightsState == 2);
    EnableShortLightsProjectors(lightsState == 1);
}

void CarExteriorGraphics::RisedMainLightsObjects(int lightsState) {
    // Ends a move still under way, so two routines can't pull the lids in opposite directions. The
    // angle is a member, so the new move continues from where the old one stopped.
    StopAllRoutines();
    StartRoutine(MoveLids(lightsState));
}

// Beams go out before the lids fold and come on after they have risen. A full move takes about a
// second, since the step is the whole angle per second. With the lids already up, going from state
// 1 to 2 skips the loop and switches at once. The exact comparison relies on MoveTowards landing
// on the target.
Routine CarExteriorGraphics::MoveLids(int lightsState) {
    if (lightsState == 0)
        ShowBeams(0);
    const float target = lightsState > 0 ? lightLidAngle : 0;
    while (angleOfLightsObjects != target) {
        angleOfLightsObjects = MoveTowards(angleOfLightsObjects, target, std::abs(lightLidAngle) * Time::DeltaTime());
        for (GameObject* lid : {leftLightObject.Get(), rightLightObject.Get()}) {
            const Vec3 angles = lid->LocalEulerAngles();
            lid->SetLocalEulerAngles({angleOfLightsObjects, angles.y, angles.z});
        }
        co_await NextFrame{};
    }
    if (lightsState > 0)
        ShowBeams(lightsState);
}

// Nothing here ends the flash: the long beams stay on until ShowBeams next runs with state 0 or 1.
void CarExteriorGraphics::DoFlash() {
    longLightsHolder->SetActive(true);
}

void CarExteriorGraphics::UpdateBrakeLights(bool on) {
    stopLight->SetActive(on);
}

void CarExteriorGraphics::UpdateReverseLights(bool forward) {
    reverseLightsHolder->SetActive(!forward);
}

void CarExteriorGraphics::UpdateEngineOn(bool on) {
    positionLights->SetActive(on);
}

void CarExteriorGraphics::EnableShortLightsProjectors(bool state) {
    for (const Ref<Projector>& projector : shortLightsProjectors)
        projector->Owner().SetActive(state);
}

void CarExteriorGraphics::ColorProjectors(TimeOfDay time, GameCities city) {
    // These two cities use nightProjectorColor and the rest the other night colour; any hour but
    // Night uses the day colour.
    const bool darkStreets = city == GameCities::NewYork || city == GameCities::LosAngeles;
    const Color night = darkStreets ? nightProjectorColor : nightProjectorMiamiRomeNoRainColor;
    for (const auto* projectors : {&shortLightsProjectors, &longLightsProjectors})
        for (const Ref<Projector>& projector : *projectors)
            projector->material->SetColor(time == TimeOfDay::Night ? night : dayProjectorColor);
}

std::vector<MeshRenderer*> CarExteriorGraphics::Renderers() const {
    return {allRenderers.begin(), allRenderers.end()};
}

CarExteriorGraphics::Materials CarExteriorGraphics::PaintMaterials() const {
    return MaterialSelector::GetMaterials(Renderers(), MaterialType::Body);
}

// Slot 0 means body paint without "Body_" in its name; slot 2 means names containing "Body_2". The
// predicate picks what to erase, so it states the opposite.
CarExteriorGraphics::Materials CarExteriorGraphics::GetBodyMaterials(int materialIndex) const {
    Materials materials = PaintMaterials();
    std::erase_if(materials, [materialIndex](const auto& material) {
        return materialIndex == 0 ? Contains(material->name, "Body_")
                                  : !Contains(material->name, "Body_" + std::to_string(materialIndex));
    });
    return materials;
}

void CarExteriorGraphics::ApplyColors(const std::vector<CustomColor>& carColors) {
    for (int slot = 0; slot < std::ssize(carColors); ++slot)
        for (const auto& material : GetBodyMaterials(slot))
            material->SetColor(carColors[slot].ToColor());
}

void CarExteriorGraphics::SetNumberPlateText(std::string newText) {
    textMeshPro->text = std::move(newText);
}

void CarExteriorGraphics::SetNumberPlateColor(Color newColor) {
    textMeshPro->color = newColor;
}

void CarExteriorGraphics::SetCarAsUber(bool useUber) {
    taxiSign->Owner().SetActive(!useUber);
    for (const Ref<GameObject>& decal : checkers)
        decal->SetActive(!useUber);
}

void CarExteriorGraphics::ShowDamage(float damage) {
    if (!damageSmoke)
        return;
    // Nothing shows until the damage is serious; then the smoke thickens and darkens towards a breakdown.
    const float severity = Clamp01((damage - kSmokeFromDamage) / (1 - kSmokeFromDamage));
    if (severity <= 0) {
        if (damageSmoke->IsPlaying())
            damageSmoke->Stop();
        return;
    }
    damageSmoke->emissionRate = Lerp(kLeastSmokePerSecond, kMostSmokePerSecond, severity);
    damageSmoke->startColor = Lerp(kLightSmoke, kDarkSmoke, severity);
    if (!damageSmoke->IsPlaying())
        damageSmoke->Play();
}

void CarExteriorGraphics::ApplyDirt(float percent, bool raining) {
    DirtBand band = kDirtBands[0];
    for (const DirtBand& each : kDirtBands)
        if (percent >= each.from)
            band = each;
    // Rain returns before the name is stored, so a band reached meanwhile is applied by the first
    // dry call. Before the first change, or after ForgetDirtTexture, the optional is empty and
    // equals no name, so even the first band gets applied.
    if (raining || band.texture == lastDirtTextureName)
        return;

    lastDirtTextureName = band.texture;
    const auto texture =
        band.texture.empty() ? nullptr : Resources::Load<Texture>("DirtTextures/" + std::string(band.texture));
    for (const auto& material : PaintMaterials())
        material->SetTexture(property::kDirt, texture);
    // Dirtier bands shine less; this replaces any strength set earlier through
    // SetReflectionStrength.
    SetReflectionStrength(band.reflectionStrength);
}

void CarExteriorGraphics::SetReflectionStrength(float val) {
    for (const auto& material : PaintMaterials())
        material->SetFloat(property::kReflectionStrength, val);
}

void CarExteriorGraphics::SetCubemapOnCar(GameCities city, TimeOfDay time) {
    const auto probe = LoadReflectionProbe(city, time);
    for (const auto& material : PaintMaterials())
        material->SetTexture(property::kReflectionMap, probe);
}

void CarExteriorGraphics::SetPropertiesOnCar(GameCities city, TimeOfDay time) {
    SetCubemapOnCar(city, time);
    ColorProjectors(time, city);
}

// Call after Initialize, since reflectionMaterials is empty until then. From here on
// GenericGraphicsLateUpdate refreshes the cube map.
void CarExteriorGraphics::EnableRealtimeReflections() {
    realTimeReflection = Owner().GetOrAddComponent<RealTimeReflection>();
    realTimeReflection->Initialize(reflectionMaterials, Owner());
}

} // namespace fc
