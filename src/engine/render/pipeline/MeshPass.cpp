/*
 * Turns lists of draws into GL state, uniforms and draw calls. A material's textures and settings
 * become feature bits, and a draw's bits choose both the shader, built once and cached, and the
 * textures and uniforms sent to it. SetView must come before Submit, because poses, lamps and
 * winding depend on the eye and handedness it stores. Poses and lamps share one scratch vector, so
 * the first are uploaded before the second are gathered.
 */
#include "engine/render/pipeline/MeshPass.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/pipeline/GpuMesh.h"
#include "engine/render/pipeline/Lighting.h"
#include "engine/render/pipeline/TextureUnits.h"

namespace fc {
namespace {

using enum SurfaceShader::Feature;

constexpr float kDefaultReflectionStrength = 0.25f;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetUniform(GLint location, Vec4 value) {
    glUniform4fv(location, 1, &value.x);
}

// An array texture sets the flat bit as well as its own, so testing the flat bit alone tells
// whether there is a texture to bind. A cube map here counts as no texture.
SurfaceShader::Features TextureFeatures(const Texture* texture, SurfaceShader::Feature flat,
                                        SurfaceShader::Feature array) {
    if (!texture || texture->GetKind() == Texture::Kind::Cube)
        return 0;
    return texture->GetKind() == Texture::Kind::Array ? flat | array : flat;
}

void SetMaterial(const SurfaceShader& shader, const Draw& draw, const Lighting& lighting) {
    const Material& material = *draw.material;
    if (draw.features & kMainTexture) {
        gl::BindTexture(*material.GetTexture(property::kMainTexture), kMainUnit);
        glUniform2f(shader.uvOffset, material.GetFloat(property::kMainTextureOffsetX),
                    material.GetFloat(property::kMainTextureOffsetY));
    }
    if (draw.features & kDepthOnly)
        return;
    if (draw.features & kGlowTexture)
        gl::BindTexture(*material.GetTexture(property::kGlowTexture), kGlowUnit);
    if (draw.features & kDirt)
        gl::BindTexture(*material.GetTexture(property::kDirt), kDirtUnit);
    if (draw.features & kCubeMap)
        gl::BindTexture(*CubeMapOf(material, lighting), kCubeUnit);

    const Color color = material.GetColor() * draw.tint;
    SetUniform(shader.color, {color.r, color.g, color.b, color.a});
    SetUniform(shader.surface, {material.GetFloat(property::kGloss), material.GetFloat(property::kEmission),
                                material.GetFloat(property::kGlowStrength),
                                material.GetFloat(property::kReflectionStrength, kDefaultReflectionStrength)});
    // A wet road counts as fully wet, 1, even where the atmosphere's wetness is 0.
    SetUniform(shader.options, {material.GetFloat(property::kMetallic), material.fog, material.blend != Blend::Additive,
                                material.shader == Shader::WetRoad ? 1 : lighting.atmosphere.wetness});
    // Leaves let light through, so their backs are lit like their fronts.
    const Lighting::Sun& sun = lighting.sunOfLayer[draw.layer];
    SetUniform(shader.towardsSun, {sun.towards, material.blend == Blend::Cutout ? 1 : -1});
    SetUniform(shader.sunLight, {sun.light, draw.ripples});
}

} // namespace

SurfaceShader::Features FeaturesOf(const Material& material) {
    auto features = TextureFeatures(material.GetTexture(property::kMainTexture).get(), kMainTexture, kMainArray);
    if (material.blend != Blend::Opaque)
        features |= material.blend == Blend::Cutout ? kCutout : kBlended;
    // Unlit materials stop here and ask for no glow, gloss or dirt, whatever textures they carry.
    if (material.shader == Shader::Unlit)
        return features | kUnlit;

    const bool glossyWindows = Quality::Preset().glossyWindows;
    if (glossyWindows || material.GetFloat(property::kGlowStrength) > 0)
        features |= TextureFeatures(material.GetTexture(property::kGlowTexture).get(), kGlowTexture, kGlowArray);
    // With glossy windows on, a glow texture alone is enough for gloss; otherwise the material's
    // own gloss or metal must be above zero.
    if ((glossyWindows && (features & kGlowTexture)) || material.GetFloat(property::kGloss) > 0 ||
        material.GetFloat(property::kMetallic) > 0)
        features |= kGloss;
    if (material.GetTexture(property::kDirt))
        features |= kDirt;
    return features;
}

// Only a missing map leads on to the next choice: a reflection map that is not a cube gives null,
// not the atmosphere's map.
Texture* CubeMapOf(const Material& material, const Lighting& lighting) {
    Texture* map = material.GetTexture(property::kReflectionMap).get();
    if (!map && Quality::Preset().largeCubeMaps)
        map = material.GetTexture(property::kCube).get();
    if (!map)
        map = lighting.atmosphere.reflection.get();
    return map && map->GetKind() == Texture::Kind::Cube ? map : nullptr;
}

void MeshPass::SetView(const View& view, const ViewUniforms& uniforms) {
    eye = view.eye;
    forward = view.Axis(2);
    reversed = view.Reversed();
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer.Id());
    // Giving the buffer new storage for each view lets draws already queued keep the uniforms they
    // were issued with. The call above also bound the general target that this one fills.
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

// Gives zero unless the mesh is sorted and has a single rigid pose, as several poses would each
// need a direction of their own.
Vec3 MeshPass::Towards(const Draw& draw) const {
    if (!draw.mesh->sortedByView || draw.skinned || draw.poses.size() != 1)
        return {};
    const Mat4 toMesh = glm::inverse(draw.poses.front());
    const Vec3 from = toMesh * Vec4{eye, 1};
    const Bounds& bounds = draw.mesh->GetBounds();
    // From outside, near to far is the way from the eye to the mesh; from inside, the way the eye looks.
    const Vec3 offset = bounds.Centre() - from;
    const Vec3 reach = bounds.Extents();
    // Height is left out, so an eye above the mesh but within its sides counts as inside. With a
    // reach of 10 in x, an eye 12 from the centre is outside.
    if (std::abs(offset.x) > reach.x || std::abs(offset.z) > reach.z)
        return offset;
    return Mat3{toMesh} * forward;
}

void MeshPass::Submit(std::span<const Draw> draws, const Lighting& lighting) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Draw& draw : draws) {
        const auto features = draw.features | (draw.poses.size() > 1 ? kManyPoses : 0u);
        // The features are both key and constructor argument, so a shader is built when its
        // combination is first drawn and found again after that.
        const SurfaceShader& shader = shaders.try_emplace(features, features).first->second;
        shader.program.Use();
        SetState(draw);
        SetMaterial(shader, draw, lighting);
        SetPoses(shader, draw);
        if (draw.features & kTwoLamps)
            SetLamps(shader, draw, lighting);
        // A skinned mesh's poses all serve one copy of it, so it is drawn once; otherwise each
        // pose is an instance.
        stats.triangles += DrawSubmesh(*draw.mesh, draw.submesh, draw.skinned ? 1 : static_cast<int>(draw.poses.size()),
                                       Towards(draw), draw.parts);
        ++stats.drawCalls;
    }
    // A blended last draw leaves depth writes off, and a later glClear would then skip the depth
    // buffer.
    glDepthMask(GL_TRUE);
    for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL})
        glDisable(capability);
}

void MeshPass::SetState(const Draw& draw) const {
    const bool blended = draw.features & kBlended, depthOnly = draw.features & kDepthOnly;
    Switch(GL_BLEND, blended);
    glDepthMask(!blended);
    Switch(GL_CULL_FACE, !draw.material->twoSided);
    const bool mirroredPose = glm::determinant(Mat3{draw.poses.front()}) < 0;
    // Two mirrorings cancel out: a mirrored pose in a reversed view is clockwise, like a plain
    // pose in a plain view. Just the first pose is tested, so all poses of a draw must agree in
    // handedness.
    glFrontFace(reversed != mirroredPose ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, depthOnly || draw.material->decal);
    // The positive offset pushes depth-only surfaces away from the viewer; the negative one pulls
    // decals in front of what they lie on.
    depthOnly ? glPolygonOffset(1.5f, 4) : glPolygonOffset(-1, -4);
}

// Needs at least one pose. Positions relative to the eye stay small near it, where precision
// shows. After the transpose the first three columns are the pose's rows, and the constant fourth
// is dropped, so two poses take six vectors.
void MeshPass::SetPoses(const SurfaceShader& shader, const Draw& draw) {
    values.clear();
    for (Mat4 pose : draw.poses) {
        pose[3] -= Vec4{eye, 0};
        const Mat4 turned = glm::transpose(pose);
        values.insert(values.end(), {turned[0], turned[1], turned[2]});
    }
    glUniform1i(shader.skinned, draw.skinned);
    glUniform4fv(shader.poses, static_cast<GLsizei>(values.size()), &values.front().x);
}

void MeshPass::SetLamps(const SurfaceShader& shader, const Draw& draw, const Lighting& lighting) {
    values.clear();
    for (std::size_t i = 0; i < lighting.lamps.size(); ++i) {
        if ((draw.lamps >> i & 1) == 0)
            continue;
        const Lighting::Lamp& lamp = lighting.lamps[i];
        // Scaling a cosine by the sharpness and adding the offset sent beside it gives 0 at the
        // outer cone and 1 at the inner. For 0.9 and 0.7 these are 5 and -3.5. The floor avoids
        // dividing by zero when the cones coincide.
        const float sharpness = 1 / std::max(lamp.cosInner - lamp.cosOuter, 1e-4f);
        values.insert(values.end(), {{lamp.position - eye, 1 / Square(lamp.range)},
                                     {lamp.light, lamp.grazing},
                                     {Normalized(lamp.direction * Vec3{1, lamp.flatness, 1}), lamp.flatness},
                                     {sharpness, -lamp.cosOuter * sharpness, 0, 0}});
    }
    constexpr std::size_t kValuesPerLamp = 4;
    // The upload has a fixed size for each feature: three lamps fill 12 vectors and are padded to
    // the 16 of kFourLamps.
    values.resize(kValuesPerLamp * (draw.features & kFourLamps ? 4 : 2));
    glUniform4fv(shader.lamps, static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace fc
