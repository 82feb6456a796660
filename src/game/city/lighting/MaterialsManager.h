#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace fc {

class Material;

/// Points the materials that the cities share at the current city's road textures and at the reflections of its hour,
/// and sets how brightly lit windows and signs glow. The values stay on the shared materials until the next call.
class MaterialsManager : public Component {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kBumpMap = "_BumpMap";
    static constexpr std::string_view kDetailMap = "_GSOHMap";
    static constexpr std::string_view kCube = "_Cube";
    static constexpr std::string_view kGlowStrength = "_MKGlowTexStrength";
    static constexpr std::string_view kDetailNormalsPath = "RoadTextures/KQ_Roads_Atlas_02_Details_NRM";
    static constexpr std::string_view kDetailSpecularPath = "RoadTextures/KQ_Roads_Atlas_02_Details_SPEC";

    /// "RoadTextures/NewYork/Road"; Los Angeles paves its roads as New York does.
    static std::string RoadTexturePath(GameCities city, const std::string& materialName);
    /// "Reflection_Probes/Miami/ReflectionProbe_Night".
    static std::string ReflectionPath(GameCities city, TimeOfDay time);
    /// 0..1: how brightly windows and signs glow.
    static float GlowStrength(GameCities city, TimeOfDay time);

    MaterialsManager& Initialize(GameCities city, TimeOfDay time);
    /// After a change of hour: the reflections and the glow; the roads stay as they are.
    void SetMaterials(GameCities city, TimeOfDay time);
    void SetTexturesOnRoads(GameCities city);
    void SetReflectiveMaterials(GameCities city, TimeOfDay time);
    void SetIluminatedMaterials(GameCities city, TimeOfDay time);

    // Set by the scene.
    std::vector<std::shared_ptr<Material>> roadMaterialsNormal;
    /// The wet roads' materials.
    std::vector<std::shared_ptr<Material>> roadMaterialsPlanar;
    /// They reflect the sky through a cube map.
    std::vector<std::shared_ptr<Material>> reflectiveMaterials;
    /// They glow where lit windows and signs are, and reflect the cube map too.
    std::vector<std::shared_ptr<Material>> iluminatedMaterials;
};

} // namespace fc
