#pragma once

#include "content/cities/buildings/CityMeshes.h"
#include "content/cities/buildings/CityStyle.h"
#include "content/cities/buildings/Lots.h"

namespace fc::content::buildings {

/// A building on a lot, before it is dressed.
struct Mass {
    Lot lot;
    const BuildingKind* kind = nullptr;
    Color wall{};
    Color shopFront{};
    Facade facade = Facade::Stucco;
    int floors = 1;
    float height = 0; ///< Of the walls above the pavement, without what stands on the roof.
    std::uint32_t seed = 0;
};

/// Chooses what stands on a lot.
Mass RaiseMass(const Lot& lot, const LotRule& rule, const CityStyle& style, Rng& rng);

/// Dresses a mass by its kind's rules: shop front, repeated floors, cornice, roof and what stands on it.
void DressMass(const Mass& mass, const CityStyle& style, MeshBuilder& builder, Detail detail);

/// The footprints of a mass's solid parts, for colliders, occluders and baked shadows.
void AddMassSolids(const Mass& mass, CityMeshes& meshes);

// Pieces that landmarks and stations are made of too.

/// Walls round a convex outline (counter-clockwise), with `facade` repeated over `floors` rows of cells from the
/// texture's row `firstRow`. Bottom vertices are darkened, for the occlusion near the ground.
void AddWalls(MeshBuilder& builder, const Polygon& outline, float bottom, float top, Facade facade, float floors,
              float firstRow = 0, float bayMetres = 3.2f);
/// A lid at `height` over a convex outline.
void AddLid(MeshBuilder& builder, const Polygon& outline, float height);
/// A prism: walls with `facade` and a lid.
void AddBlock(MeshBuilder& builder, const Polygon& outline, float bottom, float top, Facade facade = Facade::Plain,
              float floors = 1);
/// A dome on the round top of a drum at `springing`, with a lantern.
void AddDome(MeshBuilder& builder, Vec2 centre, float radius, float springing, Color colour, int sides);
/// The outline moved outwards by `metres` (inwards when negative); for convex outlines.
Polygon Grown(const Polygon& outline, float metres);
Polygon Rectangle(Vec2 centre, Vec2 along, Vec2 size);

} // namespace fc::content::buildings
