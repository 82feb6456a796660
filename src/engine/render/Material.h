#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Texture;

enum class Shader {
    Lit,
    Unlit,   ///< Texture times vertex colour times "_Color", exactly as given; only fog touches it.
    WetRoad, ///< Lit, darkened, mirroring the PlanarReflection (or else the sky) in its puddles.
    Sky,     ///< See lighting/Sky.h.
};

enum class Blend {
    Opaque,
    Cutout, ///< Holes where the main texture's alpha is below a half.
    Alpha,
    Additive,
};

/// The properties that the shaders read. A material keeps any other name too, without effect.
namespace property {
inline constexpr std::string_view kColor = "_Color";
/// Flat or array. On an opaque lit material its alpha says where the vertex colour applies (1 wall, 0 sign or glass).
inline constexpr std::string_view kMainTexture = "_MainTex";
/// Added to the texture coordinates of the main and glow textures, in 0..1 of the texture: picks a cell of an atlas.
inline constexpr std::string_view kMainTextureOffsetX = "_MainTexOffsetX";
inline constexpr std::string_view kMainTextureOffsetY = "_MainTexOffsetY";
/// Flat or array. Its colour is own light, times kGlowStrength; its alpha is added to the gloss.
inline constexpr std::string_view kGlowTexture = "_MKGlowTex";
inline constexpr std::string_view kGlowStrength = "_MKGlowTexStrength"; ///< Default 0.
inline constexpr std::string_view kGloss = "_Gloss";                    ///< Added to the vertices' gloss.
inline constexpr std::string_view kMetallic = "_Metallic"; ///< 0..1: 1 is chrome, a mirror of its own colour.
inline constexpr std::string_view kEmission = "_Emission"; ///< Added to the vertices' emission.
/// The cube map that gloss reflects; without one, the environment's, or else the sky.
inline constexpr std::string_view kReflectionMap = "_ReflectionMap";
/// As kReflectionMap, for large surfaces: presets below Ultra reflect the sky instead, which is far cheaper.
inline constexpr std::string_view kCube = "_Cube";
/// The share of light that full gloss reflects; default 0.25, clean car paint.
inline constexpr std::string_view kReflectionStrength = "_ReflectionStrength";
/// Dirt: a repeating texture laid on by its alpha, thickest low down. Needs no texture coordinates.
inline constexpr std::string_view kDirt = "_Occlusion";
} // namespace property

class Material {
public:
    explicit Material(std::string name = {}, Shader shader = Shader::Lit, Blend blend = Blend::Opaque);

    std::string name;
    Shader shader;
    Blend blend;
    bool twoSided = false;
    bool fog = true;
    /// Wins the depth test against a surface in the same plane: markings, stickers, skid marks.
    bool decal = false;

    Material& SetFloat(std::string_view property, float value);
    Material& SetColor(std::string_view property, Color value);
    Material& SetTexture(std::string_view property, std::shared_ptr<Texture> value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    Color GetColor(std::string_view property, Color fallback = {1, 1, 1, 1}) const;
    const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;

    Material& SetColor(Color value) { return SetColor(property::kColor, value); }
    Color GetColor() const { return GetColor(property::kColor); }

    /// Plain lit white, which shows a mesh in its vertex colours.
    static const std::shared_ptr<Material>& Default();

private:
    template <class T>
    using Table = std::vector<std::pair<std::string, T>>;

    Table<float> floats;
    Table<Color> colors;
    Table<std::shared_ptr<Texture>> textures;
};

} // namespace fc
