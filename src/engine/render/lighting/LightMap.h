#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fc {

/// The light of a flat city (ground near y = 0) seen from above: sun shadows, which also climb walls and fall on
/// whatever drives through them, ambient occlusion, and pools of lamp light.
///
/// Describe what stands still, then hand the map to the Environment and change it no more. The renderer bakes it tile
/// by tile as the camera comes near, so a city of any size costs nothing to load and gets 0.4 m texels.
class LightMap {
public:
    static constexpr int kTileTexels = 64;

    /// `sunDirection` is the way the light travels. Zero gives no sun shadows, which suits the night and is cheaper.
    explicit LightMap(Vec3 sunDirection = {0, 0, 0});

    /// An upright prism over the convex hull of (x, z) points. Split an L-shaped building in two.
    /// `bottom` is 0 for all that has no open air under it, upper storeys too.
    /// `opacity` below 1 gives the lighter shadow of foliage.
    void AddPrism(const std::vector<Vec2>& footprint, float bottom, float top, float opacity = 1);
    void AddBox(Vec3 centre, Vec3 size, float yawDegrees = 0);
    /// A tree's crown or a dome.
    void AddBlob(Vec3 centre, float radius, float opacity = 0.8f);
    /// A pool of light on the ground under `position`, fading out at `radius` metres. Intensity 1 is a street lamp.
    void AddLamp(Vec3 position, Color color, float radius, float intensity = 1);

    bool HasSun() const { return shadowPerMetre.x != 0 || shadowPerMetre.y != 0; }
    bool HasLamps() const { return !lamps.empty(); }

    /// Two square pictures of kTileTexels, four bytes a texel, rows along +z.
    struct Tile {
        /// Height of the shadow's top (see kMaxShadowHeightMetres), sunlight on the ground, openness to the sky.
        std::vector<std::uint8_t> sun;
        /// Lamp light (see kMaxLampLight), openness to the sky.
        std::vector<std::uint8_t> lamps;
    };
    /// Both are stored as the square root of their share of these.
    static constexpr float kMaxShadowHeightMetres = 200;
    static constexpr float kMaxLampLight = 4;

    /// The tile whose lowest (x, z) corner is `origin`.
    Tile Bake(Vec2 origin, float texelMetres) const;

private:
    /// One side of a convex outline; Distance is negative inside.
    struct Edge {
        Vec2 normal;
        float offset;
        float Distance(Vec2 p) const { return normal.x * p.x + normal.y * p.y - offset; }
    };
    struct Area {
        Vec2 min, max;
    };
    struct Caster {
        std::vector<Edge> footprint, shadow;
        Area footprintArea, shadowArea;
        float bottom, top, opacity;
    };
    struct Lamp {
        Vec2 centre;
        Vec3 light;
        float radius;
    };
    /// Finds the things near a tile.
    struct Index {
        std::unordered_map<std::int64_t, std::vector<int>> cells;
        void Add(const Area& area, int item);
        std::vector<int> Find(const Area& area) const;
    };
    class Canvas;

    static std::vector<Edge> HullEdges(std::vector<Vec2> points);
    static Area AreaRound(const std::vector<Vec2>& points, float margin);

    Vec2 shadowPerMetre{0, 0}; ///< How far a shadow runs over the ground for each metre of height.
    std::vector<Caster> casters;
    std::vector<Lamp> lamps;
    Index casterIndex, lampIndex;
};

} // namespace fc
