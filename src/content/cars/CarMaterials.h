#pragma once

#include "content/cars/body/Surface.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace fc {
class Material;
}

namespace fc::content::cars {

/// The submeshes of a player's car: main paint with all plain trim, second paint, and chrome.
std::vector<std::shared_ptr<Material>> BodyMaterials();
std::shared_ptr<Material> GlassMaterial();

/// Sets the brush's colour and shine, for a mesh that has a single material.
MeshBuilder& Dip(MeshBuilder& builder, Finish finish);
/// As Dip, and chooses among the BodyMaterials.
MeshBuilder& Use(MeshBuilder& builder, Finish finish);

using ChooseBrush = std::function<void(MeshBuilder&, Finish)>;

/// Adds the faces, sharing the vertices that they have in common.
void Emit(MeshBuilder& builder, const Surface& surface, const ChooseBrush& choose = Use);

} // namespace fc::content::cars
