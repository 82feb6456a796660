#pragma once

#include "content/cities/buildings/Facades.h"
#include "content/cities/plan/PlanGeometry.h"
#include "engine/render/mesh/MeshBuilder.h"

// The shapes that buildings, landmarks and stations are made of, in the map's coordinates (see PlanGeometry.h).
namespace fc::content::buildings {

/// Walls round a convex outline (counter-clockwise), with `facade` repeated over `floors` rows of cells from the
/// texture's row `firstRow`. Bottom vertices are darkened, for the occlusion near the ground.
void AddWalls(MeshBuilder& builder, const Polygon& outline, float bottom, float top, Facade facade, float floors,
              float firstRow = 0, float bayMetres = 3.2f);
/// A lid at `height` over a convex outline.
void AddLid(MeshBuilder& builder, const Polygon& outline, float height);
/// A prism: walls with `facade` and a lid.
void AddBlock(MeshBuilder& builder, const Polygon& outline, float bottom, float top, Facade facade = Facade::Plain,
              float floors = 1);
/// A lid facing down at `height`: the underside of a ledge, which is what one sees of it from the street.
void AddSoffit(MeshBuilder& builder, const Polygon& outline, float height);
/// A dome on the round top of a drum at `springing`, with a lantern.
void AddDome(MeshBuilder& builder, Vec2 centre, float radius, float springing, Color colour, int sides);
/// The outline moved outwards by `metres` (inwards when negative); for convex outlines.
Polygon Grown(const Polygon& outline, float metres);
Polygon Rectangle(Vec2 centre, Vec2 along, Vec2 size);

} // namespace fc::content::buildings
