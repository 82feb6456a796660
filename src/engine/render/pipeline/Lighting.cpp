/*
 * Gathers the scene's ambient light, suns and lamps for one view, in linear light. The constructor
 * runs the gathering steps once; a rough view skips the lamps, so LampsOn then gives 0.
 * GatherLamps leaves the lamps sorted and cut to kMaxLamps, and LampsOn relies on both, as its
 * bits are indices into that list. The atmosphere is held by reference and must outlive this
 * object.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/Material.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/Projector.h"
#include "engine/scene/GameObject.h"

#include <bit>

namespace fc {
namespace {

/// What an intensity of 1 is in linear light.
constexpr float kSunLight = 1.25f;
constexpr float kLampLight = 2;
constexpr float kBeamLight = 4;
/// Lamps farther from the camera light too few pixels to be worth their cost.
constexpr float kLampDistanceMetres = 60;

// Builds the values shared by spot lights, point lights and projectors; the LampOf functions then
// change what differs. Capping the angle at 178 degrees keeps the cosine of its half above zero.
Lighting::Lamp Cone(const GameObject& object, Vec3 light, float range, float degrees, LayerMask mask) {
    const float half = std::min(degrees, 178.0f) / 2 * kDegToRad;
    const bool narrow = half < kPi / 4;
    // The sphere through a narrow cone's tip and rim fits closer than one round the tip. For a
    // range of 10 and an angle of 60 degrees its radius is 10 / (2 * 0.866) = 5.8, centred 5.8
    // ahead. Wider cones take the full range round the tip.
    const float radius = narrow ? range / (2 * std::cos(half)) : range;
    return {.position = object.Position(),
            .direction = object.Forward(),
            .light = light,
            .range = range,
            .cosOuter = std::cos(half),
            .cosInner = std::cos(half * 0.3f),
            .flatness = 1,
            .grazing = 1.3f,
            .cullingMask = mask,
            .centre = object.Position() + object.Forward() * (narrow ? radius : 0),
            .radius = radius};
}

Lighting::Lamp LampOf(const Light& light) {
    const bool spot = light.type == LightType::Spot;
    Lighting::Lamp lamp = Cone(light.Owner(), ToLight(light.color) * light.intensity * kLampLight, light.range,
                               spot ? light.spotAngle : 180, light.cullingMask);
    if (!spot) {
        // No cosine is below -1, so every direction falls inside the inner limit and the light
        // shines all round.
        lamp.cosOuter = -2;
        lamp.cosInner = -1;
    }
    return lamp;
}

Lighting::Lamp LampOf(const Projector& beam) {
    const Color color = beam.material ? beam.material->GetColor() : kWhite;
    Lighting::Lamp lamp = Cone(beam.Owner(), ToLight(color) * beam.intensity * kBeamLight, beam.range, beam.fieldOfView,
                               beam.cullingMask);
    lamp.flatness = 2;
    lamp.grazing = 22;
    return lamp;
}

} // namespace

Lighting::Lighting(const View& view)
    : atmosphere(Environment::Current()), sky(atmosphere.skybox ? Sky::FromMaterial(*atmosphere.skybox) : Sky{}) {
    GatherAmbient();
    GatherSuns();
    if (!view.rough)
        GatherLamps(view);
}

void Lighting::GatherAmbient() {
    if (atmosphere.lightProbes.empty()) {
        ambientSky = ToLight(atmosphere.ambientSky);
        ambientGround = ToLight(atmosphere.ambientGround);
        return;
    }
    const auto count = static_cast<float>(atmosphere.lightProbes.size());
    for (const LightProbe& probe : atmosphere.lightProbes) {
        // Nine spherical harmonic coefficients for each of red, green and blue. The constant term
        // plus the vertical one is the light from above, and minus it that from below: 0.5 and 0.2
        // give 0.7 and 0.3. All probes weigh the same, wherever they stand.
        const auto& c = probe.coefficients;
        const Vec3 constant{c[0], c[9], c[18]}, vertical{c[1], c[10], c[19]};
        ambientSky += (constant + vertical) / count;
        ambientGround += (constant - vertical) / count;
    }
}

void Lighting::GatherSuns() {
    const auto keepBrighter = [](Sun& kept, const Sun& other) {
        if (SqrLength(other.light) > SqrLength(kept.light))
            kept = other;
    };
    // A light kept to a few layers (a fill for the props or the car) stands in for the sun only when no light lights
    // everything.
    Sun caster, partial;
    // One pass finds the brightest sun for the whole scene, for each layer and for shadows, so
    // these may be different lights. Of equally bright ones the first stays.
    for (const Light* light : Light::All()) {
        if (light->type != LightType::Directional)
            continue;
        const Sun sun{-light->Owner().Forward(), ToLight(light->color) * light->intensity * kSunLight};
        keepBrighter(light->cullingMask == kAllLayers ? mainSun : partial, sun);
        if (light->shadows != LightShadows::None)
            keepBrighter(caster, sun);
        for (int layer = 0; layer < kLayerCount; ++layer)
            if (InMask(light->cullingMask, layer))
                keepBrighter(sunOfLayer[layer], sun);
    }
    if (SqrLength(mainSun.light) == 0)
        mainSun = partial;
    // The shadow of moonlight cannot be seen beside the street lamps.
    constexpr float kFaintestShadow = 0.3f;
    // White light of intensity 0.1 has 0.125 in each channel, a length of 0.22, and casts no
    // shadow; at 0.2 the length is 0.43 and it does.
    if (Length(caster.light) > kFaintestShadow)
        shadowSource = caster.towards;
}

void Lighting::GatherLamps(const View& view) {
    const Frustum frustum(view.ViewProjection());
    const auto add = [&](const auto& source) {
        // A cheap test by range before the lamp is built and its sphere held against the frustum.
        if (source.range <= 0 || Distance(source.Owner().Position(), view.eye) > kLampDistanceMetres + source.range)
            return;
        if (const Lamp lamp = LampOf(source); lamp.light != Vec3{0} && frustum.Touches(lamp.centre, lamp.radius))
            lamps.push_back(lamp);
    };
    for (const Light* light : Light::All())
        if (light->type != LightType::Directional)
            add(*light);
    for (const Projector* beam : Projector::All())
        add(*beam);

    // Sorted by where their reach begins: a lamp 50 m off with a range of 30 (20) comes before one
    // 30 m off with a range of 5 (25).
    std::ranges::sort(lamps, {}, [&](const Lamp& lamp) { return Distance(lamp.position, view.eye) - lamp.range; });
    if (std::ssize(lamps) > kMaxLamps)
        lamps.resize(kMaxLamps);
}

std::uint32_t Lighting::LampsOn(const Bounds& bounds, int layer, int count) const {
    std::uint32_t chosen = 0;
    // Taking lamps in list order makes the first hits the nearest. Lamps 0 and 2 give binary 101,
    // and the cut to kMaxLamps keeps the shift within 32 bits.
    for (std::size_t i = 0; i < lamps.size() && std::popcount(chosen) < count; ++i)
        if (InMask(lamps[i].cullingMask, layer) && bounds.DistanceTo(lamps[i].centre) < lamps[i].radius)
            chosen |= 1u << i;
    return chosen;
}

Color Lighting::Overall() const {
    // The root undoes the squaring of ToLight; after the clamp each channel lies between about
    // 0.32 and 1, so smoke never turns black.
    const Vec3 seen = glm::sqrt(glm::clamp((ambientSky + mainSun.light * 0.4f) * atmosphere.exposure, 0.1f, 1.0f));
    return {seen.x, seen.y, seen.z};
}

} // namespace fc
