#pragma once

#include "engine/core/Enum.h"

#include <memory>

namespace fc {

class GameObject;
class Material;
class MeshRenderer;

/// A material is of a type when its name contains "_" and the type's name.
FC_ENUM(MaterialType, Body, Windshield, Gauges, InteriorMirror, TrafficLightRed, TrafficLightYellow, TrafficLightGreen,
        ReverseLight, Wheel, Etrier, HelmetColor, Checkers, Chrome);

/// Finds materials by name, in the order of the renderers and then of their materials.
namespace MaterialSelector {

using Renderers = std::span<MeshRenderer* const>;
using Materials = std::vector<std::shared_ptr<Material>>;

// The renderers' own copies: changing them colours only that object. Renderers without a match keep sharing theirs.

Materials GetMaterials(Renderers renderers, MaterialType type);
/// Every material with "Chrome" anywhere in its name.
Materials GetChromeMaterials(Renderers renderers);
/// The first, or null.
std::shared_ptr<Material> GetMaterial(Renderers renderers, MaterialType type);
/// The first among the renderers under `root`, hidden ones too: a part that is shown later keeps its colour.
std::shared_ptr<Material> GetMaterial(const GameObject& root, MaterialType type);

// The shared assets.

Materials GetSharedMaterials(Renderers renderers, MaterialType type);
std::shared_ptr<Material> GetSharedMaterial(Renderers renderers, MaterialType type);
bool CheckIfMaterialExists(Renderers renderers, MaterialType type);
/// A renderer is listed once for each of its materials that match.
std::vector<MeshRenderer*> GetAllRenderersWithMaterial(Renderers renderers, MaterialType type);

} // namespace MaterialSelector

} // namespace fc
