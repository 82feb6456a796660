/*
 * Turns contact shadows, halos and particles into quads laid out for one view, all cut from a
 * single painted atlas. Gather empties three batches (ground shadows, alpha-blended particles,
 * additive lights) and refills them in world space, fading or dropping what is far, turned away or
 * out of sight. OnGround and InAir then wrap the filled batches as draws that point into this
 * object, so it must stay alive and in place, and Gather must not run again, until they are
 * submitted.
 */
#include "engine/render/pipeline/Sprites.h"

#include "engine/render/Texture.h"
#include "engine/render/effects/ContactShadow.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/MeshPass.h"
#include "engine/render/texture/Noise.h"
#include "engine/scene/GameObject.h"

namespace fc {
namespace {

/// The atlas is one row of pictures; the first four are the ParticleShapes.
enum Cell { kDot, kPuff, kRing, kSquare, kHalo, kPatch, kCells = 8 };
constexpr int kCellPixels = 64;
constexpr float kContactShadowDistanceMetres = 90;

/// `p` runs -1..1 across the cell.
float Coverage(int cell, Vec2 p) {
    // Each shape has faded to nothing, or as good as nothing, at the cell's edge, so filtering
    // picks up no trace of the neighbouring picture. The first edge given to SmoothStep is where
    // coverage reaches zero: a dot is full within 0.1 and gone at 0.95.
    const float r = Length(p);
    switch (cell) {
        case kDot: return SmoothStep(0.95f, 0.1f, r);
        case kPuff: return SmoothStep(0.95f, 0.15f, r) * Lerp(0.1f, 1.0f, 1.3f * TilingNoise(p * 0.5f, 4, 3));
        case kRing: return SmoothStep(0.13f, 0, std::abs(r - 0.8f));
        case kSquare: return SmoothStep(0.85f, 0.75f, std::max(std::abs(p.x), std::abs(p.y)));
        case kHalo: return Square(Clamp01(1 - r / 0.97f)) * 0.6f + 0.7f * std::exp(-45 * r * r);
        case kPatch: return SmoothStep(0.55f, 0.05f, Length(glm::max(glm::abs(p) - 0.42f, 0.0f)));
        default: return 0;
    }
}

std::shared_ptr<Texture> PaintAtlas() {
    Bitmap atlas = Bitmap::Generate(kCells * kCellPixels, kCellPixels, [](Vec2 uv) {
        // For example uv.x = 0.55 gives 4.4, which is cell 4 (kHalo) at 0.4 of its width, or p.x =
        // -0.2. The pixels are white throughout; the tint comes from the vertex colours.
        const float across = uv.x * static_cast<float>(kCells);
        return kWhite.WithAlpha(Coverage(FloorToInt(across), Vec2{glm::fract(across), uv.y} * 2.0f - 1.0f));
    });
    // Repeating would join the first cell to the last, and smaller mip levels would blend
    // neighbouring cells together.
    return std::make_shared<Texture>(std::move(atlas), TextureOptions{.repeat = false, .mipmaps = false});
}

bool Sees(const View& view, const Component& component) {
    return InMask(view.cullingMask, component.Owner().Layer());
}

} // namespace

void Sprites::Batch::Add(int cell, Vec3 centre, Vec3 right, Vec3 up, Color color) {
    // Indices count from the quad's first vertex: the second quad starts at 4 and adds 4, 5, 6 and
    // 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        const Vec2 uv = corner * 0.5f + 0.5f;
        mesh.vertices.push_back({.position = centre + right * corner.x + up * corner.y,
                                 .uv = {(static_cast<float>(cell) + uv.x) / static_cast<float>(kCells), uv.y},
                                 .color = color});
    }
    auto& indices = mesh.submeshes.front();
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The vertices are already in world space, hence the identity pose. An empty batch adds no draw.
void Sprites::Batch::AppendTo(std::vector<Draw>& draws) const {
    if (!mesh.vertices.empty())
        draws.push_back({.mesh = &mesh, .material = &material, .features = FeaturesOf(material), .poses = {Mat4{1}}});
}

Sprites::Sprites()
    : shadows{{}, Material("Contact shadows", Shader::Unlit, Blend::Alpha)},
      covering{{}, Material("Particles", Shader::Unlit, Blend::Alpha)}, shining{{},
                                                                                Material("Halos", Shader::Unlit,
                                                                                         Blend::Additive)} {
    const auto atlas = PaintAtlas();
    for (Batch* batch : {&shadows, &covering, &shining}) {
        // Quads may face either way, depending on how their two axes are turned, so both sides
        // must be drawn.
        batch->material.SetTexture(property::kMainTexture, atlas).twoSided = true;
        // Add and Gather use the front submesh without checking, so it has to exist from the
        // start.
        batch->mesh.submeshes.resize(1);
    }
    shadows.material.decal = true;
}

void Sprites::Gather(const View& view, const Lighting& lighting) {
    for (Batch* batch : {&shadows, &covering, &shining}) {
        batch->mesh.vertices.clear();
        batch->mesh.submeshes.front().clear();
        batch->mesh.MarkChanged();
    }
    const Frustum frustum(view.ViewProjection());
    // A rough view gets halos only: no streaks, contact shadows or particles.
    AddHalos(view, frustum, view.rough ? 0 : lighting.atmosphere.wetness);
    if (view.rough)
        return;
    AddContactShadows(view, frustum);
    // Additive particles give off their own light and keep their colour; the others are tinted by
    // the light of the scene.
    for (const ParticleSystem* system : ParticleSystem::All())
        if (Sees(view, *system))
            AddParticles(*system, view, frustum, system->additive ? kWhite : lighting.Overall());
}

std::vector<Draw> Sprites::OnGround() const {
    std::vector<Draw> draws;
    shadows.AppendTo(draws);
    return draws;
}

// The covering particles come first, so that smoke does not dim the light that is added after it.
std::vector<Draw> Sprites::InAir() const {
    std::vector<Draw> draws;
    covering.AppendTo(draws);
    shining.AppendTo(draws);
    return draws;
}

void Sprites::AddContactShadows(const View& view, const Frustum& frustum) {
    // Lifted enough to stay above the road while a body pitches on its springs.
    constexpr float kLiftMetres = 0.03f, kSpread = 0.68f;
    for (const ContactShadow* shadow : ContactShadow::All()) {
        const GameObject& object = shadow->Owner();
        const Vec3 centre = object.TransformPoint(shadow->centre) + kUp * kLiftMetres;
        // Stays at full strength up to three quarters of the distance, 67.5 m, then fades: at 80 m
        // it is 0.44, at 90 m nothing.
        const float nearness = 4 * (1 - Distance(centre, view.eye) / kContactShadowDistanceMetres);
        // The last factor removes the shadow as the object tips over: full up to about 26 degrees
        // of tilt, gone from about 53.
        const float opacity = shadow->opacity * Clamp01(nearness) * SmoothStep(0.6f, 0.9f, object.Up().y);
        if (opacity <= 0 || !Sees(view, *shadow) || !frustum.Touches(centre, Length(shadow->size)))
            continue;
        // The patch is half dark at 0.72 of its reach, and 0.72 * 0.68 is about 0.49, so that line
        // lies close to half of `size` from the centre.
        shadows.Add(kPatch, centre, Flat(object.Right()) * shadow->size.x * kSpread,
                    Flat(object.Forward()) * shadow->size.y * kSpread, kBlack.WithAlpha(opacity));
    }
}

void Sprites::AddHalos(const View& view, const Frustum& frustum, float wetness) {
    // Lamps in a wet road are drawn out into streaks.
    const Vec3 right = view.Axis(0), up = view.Axis(1) * (view.mirrored ? 2.6f : 1);
    for (const Halo* halo : Halo::All()) {
        if (!Sees(view, *halo))
            continue;
        const GameObject& object = halo->Owner();
        for (const Halo::Point& point : halo->points) {
            const Vec3 position = object.TransformPoint(point.position);
            const float distance = Distance(position, view.eye);
            if (distance > view.farClip || distance < view.nearClip || !frustum.Touches(position, point.radius * 3))
                continue;
            const Vec3 toEye = (view.eye - position) / distance;
            Color color = point.color;
            // Fades over the last sixth before the far clip, so that lamps do not pop in: with a
            // far clip of 600 m, from 500 m on.
            color.a *= Clamp01(6 * (1 - distance / view.farClip));
            // A zero `facing` marks a lamp that shines all round.
            if (point.facing != Vec3{0})
                color.a *= SmoothStep(-0.05f, 0.7f, Dot(Normalized(object.TransformDirection(point.facing)), toEye));
            if (color.a <= 0)
                continue;
            // Brought forward out of its own fitting, and shrunk to look the same size.
            const float forward = std::min(point.radius * 0.7f, distance / 2);
            // A radius of 0.2 m seen from 10 m moves 0.14 m forward and shrinks to 0.197 m. Moving
            // at most half the distance keeps it in front of the eye.
            const float radius = point.radius * (1 - forward / distance);
            shining.Add(kHalo, position + toEye * forward, right * radius, up * radius, color);
            if (wetness > 0)
                AddStreak(view, position, point.radius, color.WithAlpha(color.a * wetness));
        }
    }
}

void Sprites::AddStreak(const View& view, Vec3 lamp, float radius, Color color) {
    constexpr float kLiftMetres = 0.04f, kStrength = 0.3f;
    // With either end at or below the ground there is no reflection to place, and `share` could
    // divide by zero.
    if (lamp.y <= 0 || view.eye.y <= 0)
        return;
    // It lies where the line from the eye to the lamp's mirror image meets the ground.
    const float share = view.eye.y / (view.eye.y + lamp.y);
    const Vec3 way = Flat(lamp - view.eye);
    // With the eye at 1.5 m and the lamp at 4.5 m, `share` is 0.25 and `length` 0.125, so the
    // streak runs from 1/8 to 3/8 of the way. The two limits keep it from reaching the eye or
    // passing the lamp.
    const float length = std::min(share * 0.5f, 1 - share);
    shining.Add(kDot, Flat(view.eye) + way * share + kUp * kLiftMetres,
                Cross(kUp, Normalized(way)) * (radius * share * 0.45f), way * length,
                color.WithAlpha(color.a * kStrength));
}

void Sprites::AddParticles(const ParticleSystem& system, const View& view, const Frustum& frustum, Color light) {
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float age = particle.age / particle.lifetime;
        const float half = particle.size * Lerp(1, system.growth, age) / 2;
        if (!frustum.Touches(particle.position, 2 * half))
            continue;
        Color color = Lerp(system.startColor, system.endColor, age) * particle.color * light;
        // Fading at the lens spares the eye a sudden wall, and the rasteriser a screenful of pixels.
        const float distance = Distance(particle.position, view.eye);
        // Larger particles fade farther out: one 1 m across starts to fade at 3 m and is gone at
        // 1.5 m.
        color.a *= SmoothStep(0.5f + 2 * half, 1 + 4 * half, distance);
        if (color.a <= 0)
            continue;

        Vec3 right, up;
        if (system.facing == ParticleFacing::Velocity) {
            // The quad lies along the motion and turns about it to face the eye. Its half-length
            // is half the way covered in `stretchSeconds`, plus the particle's own half size.
            const Vec3 motion = particle.velocity + system.velocityOverLifetime;
            // Never thinner than a pixel, or it would flicker; fainter instead.
            const float width = std::max(half, 1 / view.PixelsPerMetre(distance));
            // A half-width of 2 mm where a pixel covers 10 mm is drawn five times as wide, at a
            // fifth of the alpha.
            color.a *= half / width;
            right = Normalized(Cross(motion, particle.position - view.eye)) * width;
            up = motion * (system.stretchSeconds / 2) + Normalized(motion) * half;
        } else {
            const bool flat = system.facing == ParticleFacing::Up;
            const Vec3 x = (flat ? kRight : view.Axis(0)) * half, y = (flat ? kForward : view.Axis(1)) * half;
            // Both axes turn by the same angle and stay perpendicular, so the picture spins
            // without shearing.
            right = x * std::cos(particle.angle) + y * std::sin(particle.angle);
            up = y * std::cos(particle.angle) - x * std::sin(particle.angle);
        }
        (system.additive ? shining : covering).Add(static_cast<int>(system.shape), particle.position, right, up, color);
    }
}

} // namespace fc
