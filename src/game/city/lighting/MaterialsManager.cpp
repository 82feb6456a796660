/*
 * Builds resource paths from the city, the hour and the material's own name, loads what exists
 * there and writes it to the shared materials. Initialize does the roads, the reflections and the
 * glow; SetMaterials repeats the last two when the hour changes. The three setters share no state
 * but the material lists, so their order does not matter.
 */
#include "game/city/lighting/MaterialsManager.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace fc {
namespace {

/// By TimeOfDay, then GameCities.
constexpr float kGlowStrengths[3][4] = {
    {0, 0, 0, 0},
    {0, 0, 1, 0.5f},
    {1, 1, 1, 1},
};

// A path with no resource gives null, and the callers pass that null on to the material.
std::shared_ptr<Texture> LoadTexture(std::string_view path) {
    return Resources::Exists<Texture>(path) ? Resources::Load<Texture>(path) : nullptr;
}

std::shared_ptr<CubeMap> LoadCube(GameCities city, TimeOfDay time) {
    const std::string path = MaterialsManager::ReflectionPath(city, time);
    return Resources::Exists<CubeMap>(path) ? Resources::Load<CubeMap>(path) : nullptr;
}

} // namespace

std::string MaterialsManager::RoadTexturePath(GameCities city, const std::string& materialName) {
    // Only the folder is swapped, and the material's name is the file name, so renaming a material
    // also changes which texture it looks for.
    const GameCities paving = city == GameCities::LosAngeles ? GameCities::NewYork : city;
    return "RoadTextures/" + EnumName(paving) + "/" + materialName;
}

std::string MaterialsManager::ReflectionPath(GameCities city, TimeOfDay time) {
    return "Reflection_Probes/" + EnumName(city) + "/ReflectionProbe_" + EnumName(time);
}

float MaterialsManager::GlowStrength(GameCities city, TimeOfDay time) {
    // The hour picks the row and the city the column: hour 1 with city 3 reads 0.5. A new hour or
    // city needs its row or column in the table first, as the indexes are not checked.
    return kGlowStrengths[ToInt(time)][ToInt(city)];
}

MaterialsManager& MaterialsManager::Initialize(GameCities city, TimeOfDay time) {
    SetTexturesOnRoads(city);
    SetReflectiveMaterials(city, time);
    SetIluminatedMaterials(city, time);
    return *this;
}

void MaterialsManager::SetMaterials(GameCities city, TimeOfDay time) {
    SetReflectiveMaterials(city, time);
    SetIluminatedMaterials(city, time);
}

void MaterialsManager::SetTexturesOnRoads(GameCities city) {
    for (const auto& material : roadMaterialsNormal)
        material->SetTexture(kMainTexture, LoadTexture(RoadTexturePath(city, material->name)));
    // The detail maps are the same for every city and material, so they are loaded once before the
    // loop.
    const std::shared_ptr<Texture> normals = LoadTexture(kDetailNormalsPath);
    const std::shared_ptr<Texture> specular = LoadTexture(kDetailSpecularPath);
    for (const auto& material : roadMaterialsPlanar) {
        material->SetTexture(kMainTexture, LoadTexture(RoadTexturePath(city, material->name)));
        material->SetTexture(kBumpMap, normals);
        material->SetTexture(kDetailMap, specular);
    }
}

void MaterialsManager::SetReflectiveMaterials(GameCities city, TimeOfDay time) {
    const std::shared_ptr<CubeMap> cube = LoadCube(city, time);
    for (const auto& material : reflectiveMaterials)
        material->SetTexture(kCube, cube);
}

void MaterialsManager::SetIluminatedMaterials(GameCities city, TimeOfDay time) {
    // These materials need the cube map set here as well, since SetReflectiveMaterials goes
    // through its own list only.
    const std::shared_ptr<CubeMap> cube = LoadCube(city, time);
    for (const auto& material : iluminatedMaterials) {
        material->SetFloat(kGlowStrength, GlowStrength(city, time));
        material->SetTexture(kCube, cube);
    }
}

} // namespace fc
