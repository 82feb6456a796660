/*
 * Converts a Sky to a Material and back. Two tables pair property names with Sky fields, and both
 * directions walk the same tables, so a field listed there travels both ways and one left out is
 * lost.
 */
#include "engine/render/lighting/Sky.h"

#include "engine/render/Material.h"

namespace fc {
namespace {

constexpr std::pair<std::string_view, Color Sky::*> kColors[] = {
    {"_Zenith", &Sky::zenith},         {"_Horizon", &Sky::horizon}, {"_Ground", &Sky::ground},
    {"_SunColor", &Sky::sunColor},     {"_SunGlow", &Sky::sunGlow}, {"_CloudLight", &Sky::cloudLight},
    {"_CloudShade", &Sky::cloudShade},
};
constexpr std::pair<std::string_view, float Sky::*> kFloats[] = {
    {"_SunSize", &Sky::sunSizeDegrees},
    {"_CloudCover", &Sky::cloudCover},
    {"_Stars", &Sky::stars},
};

} // namespace

std::shared_ptr<Material> Sky::ToMaterial(std::string name) const {
    auto material = std::make_shared<Material>(std::move(name), Shader::Sky);
    for (const auto& [key, field] : kColors)
        material->SetColor(key, this->*field);
    for (const auto& [key, field] : kFloats)
        material->SetFloat(key, this->*field);
    return material;
}

Sky Sky::FromMaterial(const Material& material) {
    // Starts from the defaults and hands each one to the getter as its second argument, so the
    // defaults in the header also matter here.
    Sky sky;
    for (const auto& [key, field] : kColors)
        sky.*field = material.GetColor(key, sky.*field);
    for (const auto& [key, field] : kFloats)
        sky.*field = material.GetFloat(key, sky.*field);
    return sky;
}

} // namespace fc
