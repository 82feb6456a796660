#pragma once

#include "content/cities/plan/PlanGeometry.h"
#include "content/cities/streets/StreetMaterials.h"
#include "engine/render/mesh/MeshBuilder.h"

// Small drawing helpers for flat things on the map.
namespace fc::content::streets {

/// Sets colour, texture layer and its repeat for what follows.
void UseSurface(MeshBuilder& builder, Color color, RoadLayer layer);

/// A level triangle or quadrilateral of map points at `height`, facing up; slivers are left out.
void FlatTriangle(MeshBuilder& builder, Vec2 a, Vec2 b, Vec2 c, float height);
void FlatQuad(MeshBuilder& builder, Vec2 a, Vec2 b, Vec2 c, Vec2 d, float height);
/// The band between two rows of as many points.
void FlatStrip(MeshBuilder& builder, const std::vector<Vec2>& first, const std::vector<Vec2>& second, float height);
/// An upright face from `from` to `to` between two heights, facing the side of `towards`.
void Riser(MeshBuilder& builder, Vec2 from, Vec2 to, float bottom, float top, Vec2 towards);

/// A straight painted band, `width` across, from one map point to another.
void PaintLine(MeshBuilder& builder, Vec2 from, Vec2 to, float width, float height);
/// Dashes of `dash` metres every `period` metres, starting with a dash.
void PaintDashes(MeshBuilder& builder, Vec2 from, Vec2 to, float width, float dash, float period, float height);

} // namespace fc::content::streets
