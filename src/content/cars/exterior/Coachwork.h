#pragma once

#include "content/cars/CarMaterials.h"
#include "content/cars/body/Body.h"
#include "game/vehicle/view/CarExteriorGraphics.h"

namespace fc::content::cars {

/// An exterior while it is being built. Doors, lids and wings are bones of its meshes, so they cost no draw calls.
struct Coachwork {
    const Body& body;
    GameObject& root;
    CarExteriorGraphics& view;

    MeshBuilder solid = {}, glass = {}, checkers = {};
    std::vector<GameObject*> bones{&root};

    /// Makes a bone, at a point of the car, to which everything belongs that is added until EndBone.
    GameObject& BeginBone(std::string name, Vec3 pivot);
    void EndBone();
    /// Sorts the faces into the three meshes.
    void Add(Surface surface);
};

} // namespace fc::content::cars
