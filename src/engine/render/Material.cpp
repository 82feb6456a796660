/*
 * Keeps a material's shader inputs in three small tables of name and value, one for each value
 * type, searched from front to back. Setters go through Store, which holds a name at most once in
 * a table; getters go through Find and turn a missing name into a fallback.
 */
#include "engine/render/Material.h"

#include "engine/core/Global.h"

namespace fc {
namespace {

// Returns a pointer into the table, or null; it may dangle once an append makes the vector
// reallocate.
template <class Table>
auto* Find(Table& table, std::string_view key) {
    const auto found = std::ranges::find_if(table, [key](const auto& entry) { return entry.first == key; });
    return found == table.end() ? nullptr : &found->second;
}

template <class Table, class Value>
void Store(Table& table, std::string_view key, Value value) {
    if (auto* stored = Find(table, key))
        *stored = std::move(value);
    else
        table.emplace_back(key, std::move(value));
}

struct DefaultMaterial {
    std::shared_ptr<Material> material = std::make_shared<Material>("Default");
};

} // namespace

Material::Material(std::string materialName, Shader shaderKind, Blend blendMode)
    : name(std::move(materialName)), shader(shaderKind), blend(blendMode) {}

Material& Material::SetFloat(std::string_view property, float value) {
    Store(floats, property, value);
    return *this;
}

Material& Material::SetColor(std::string_view property, Color value) {
    Store(colors, property, value);
    return *this;
}

Material& Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    Store(textures, property, std::move(value));
    return *this;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    const float* value = Find(floats, property);
    return value ? *value : fallback;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    const Color* value = Find(colors, property);
    return value ? *value : fallback;
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
    // Gives an unset name something to refer to that outlives the call.
    static const std::shared_ptr<Texture> kNone;
    const auto* value = Find(textures, property);
    return value ? *value : kNone;
}

// The material is shared, so changing it shows wherever it is used; MeshRenderer::Materials copies
// it first.
const std::shared_ptr<Material>& Material::Default() {
    return Global<DefaultMaterial>().material;
}

} // namespace fc
