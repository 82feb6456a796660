/*
 * Paints sun shadows, ambient occlusion and lamp pools into square tiles seen from above. The Add
 * methods turn each thing into a caster or a lamp and enter it in a coarse grid; Bake asks the
 * grids what lies near one tile, paints that on a Canvas and encodes it as bytes. A caster's
 * shadow is shaped when it is added, from the slope the constructor fixed, so baking only reads
 * it.
 */
#include "engine/render/lighting/LightMap.h"

#include <array>

namespace fc {
namespace {

constexpr float kIndexCellMetres = 48;
constexpr float kMaxOcclusionReachMetres = 5;
constexpr float kWallOcclusion = 0.5f;
constexpr float kCanopyOcclusion = 0.25f;
/// Shadow tops are stored this much too low, which keeps a roof out of its own building's shadow.
constexpr float kHeightBiasMetres = 0.9f;
/// A lower sun would make every shadow cross the whole city.
constexpr float kMinSunRise = 0.15f;
constexpr int kSide = LightMap::kTileTexels;
constexpr int kTexels = kSide * kSide;

// Visits the 48 m cells an area touches, both ends included: x from -10 to 50 gives columns -1, 0
// and 1. Keys stay distinct while x is within 2^23 cells of zero.
template <class Visit>
void ForEachCell(Vec2 min, Vec2 max, Visit visit) {
    for (int z = FloorToInt(min.y / kIndexCellMetres); z <= FloorToInt(max.y / kIndexCellMetres); ++z)
        for (int x = FloorToInt(min.x / kIndexCellMetres); x <= FloorToInt(max.x / kIndexCellMetres); ++x)
            visit(std::int64_t{z} * (1 << 24) + x);
}

} // namespace

/// One tile while it is being painted.
class LightMap::Canvas {
public:
    Canvas(Vec2 corner, float texelMetres) : origin(corner), texel(texelMetres) {
        sunlight.fill(1);
        openness.fill(1);
    }

    // Takes away sunlight and raises the height up to which the air is in shadow. With 2 m of
    // shadow per metre along x, a wall face at x = 10 and a top of 12 m, the ray from x = 16
    // enters the wall 3 m up, so the shadow there reaches 9 m.
    void Shade(const Caster& caster, Vec2 shadowPerMetre) {
        // Going towards the sun, a ray enters the caster through the edges that face away from it.
        std::vector<Edge> climbs;
        for (const Edge& edge : caster.footprint)
            if (const float slope = Dot(edge.normal, shadowPerMetre); slope > 1e-3f)
                climbs.push_back({edge.normal / slope, edge.offset / slope});

        const float softness = texel * 0.8f;
        ForEachTexel(caster.shadowArea, caster.shadow, softness, [&](int i, Vec2 point) {
            // A fully dark texel whose shadow top is already this high can gain nothing from the
            // caster.
            if (sunlight[i] == 0 && height[i] >= caster.top)
                return;
            // Cover is 0.5 on the outline, 1 at `softness` inside it and 0 at `softness` outside.
            const float cover = Clamp01(0.5f - Farthest(caster.shadow, point) / (2 * softness));
            sunlight[i] = std::max(0.0f, sunlight[i] - cover * caster.opacity);
            height[i] = std::max(height[i], caster.top - std::max(0.0f, Farthest(climbs, point)));
        });
    }

    // A wall 6 m high reaches 3 m; at 1.5 m from it nearness is 0.5, so openness drops to 0.875.
    // Taking the minimum keeps the strongest occluder instead of adding them up.
    void Occlude(const Caster& caster) {
        const float reach = Clamp(caster.top / 2, 1, kMaxOcclusionReachMetres);
        const float strength = caster.bottom < 1 ? kWallOcclusion : kCanopyOcclusion;
        ForEachTexel(caster.footprintArea, caster.footprint, reach, [&](int i, Vec2 point) {
            const float nearness = Clamp01(1 - Farthest(caster.footprint, point) / reach);
            openness[i] = std::min(openness[i], 1 - strength * nearness * nearness);
        });
    }

    // Halfway to the radius `out` is 0.25, which leaves 0.5625 / 1.75, about 0.32 of the light.
    // The clamp to 1 makes the corners of the visited square add nothing.
    void Illuminate(const Lamp& lamp) {
        ForEachTexel({lamp.centre - lamp.radius, lamp.centre + lamp.radius}, {}, 0, [&](int i, Vec2 point) {
            const float out = std::min(1.0f, SqrLength(point - lamp.centre) / Square(lamp.radius));
            lampLight[i] += lamp.light * (Square(1 - out) / (1 + 3 * out));
        });
    }

    Tile Encode(bool withLamps) const {
        Tile tile{std::vector<std::uint8_t>(4 * kTexels, 255), std::vector<std::uint8_t>(4 * kTexels)};
        for (int i = 0; i < kTexels; ++i) {
            const float top = height[i] - kHeightBiasMetres;
            // The root gives low heights more of the byte's steps: a top of 50.9 m loses the bias
            // and becomes sqrt(50 / 200) = 0.5.
            tile.sun[4 * i] = top > 0 ? ToByte(std::sqrt(top / kMaxShadowHeightMetres)) : 0;
            tile.sun[4 * i + 1] = ToByte(sunlight[i]);
            tile.sun[4 * i + 2] = tile.lamps[4 * i + 3] = ToByte(openness[i]);
            for (int channel = 0; withLamps && channel < 3; ++channel)
                tile.lamps[4 * i + channel] = ToByte(std::sqrt(lampLight[i][channel] / kMaxLampLight));
        }
        return tile;
    }

private:
    // Negative only inside all edges. Without edges it is -1e9, which makes Shade use the caster's
    // full top.
    static float Farthest(const std::vector<Edge>& edges, Vec2 point) {
        float distance = -1e9f;
        for (const Edge& edge : edges)
            distance = std::max(distance, edge.Distance(point));
        return distance;
    }

    /// Visits the texels of the area that are no farther than `margin` outside any of the edges.
    template <class Visit>
    void ForEachTexel(const Area& area, const std::vector<Edge>& edges, float margin, Visit visit) const {
        // Texel i has its centre at i + 0.5 texels. With 0.4 m texels, 0.9 m gives first 2 (centre
        // 1.0 m) and last 1 (centre 0.6 m). The clamps make a span that lies off the tile come out
        // empty.
        const auto first = [&](float metres) { return CeilToInt(Clamp(metres / texel - 0.5f, 0, kSide)); };
        const auto last = [&](float metres) { return FloorToInt(Clamp(metres / texel - 0.5f, -1, kSide - 1)); };
        for (int row = first(area.min.y - origin.y), lastRow = last(area.max.y - origin.y); row <= lastRow; ++row) {
            const float z = origin.y + (static_cast<float>(row) + 0.5f) * texel;
            float from = area.min.x, to = area.max.x;
            for (const Edge& edge : edges) {
                // Solves the edge for x along this row, so texels outside the outline need no test
                // of their own. An edge parallel to the row leaves the span alone or empties it.
                const float room = margin + edge.offset - edge.normal.y * z;
                if (edge.normal.x > 1e-6f)
                    to = std::min(to, room / edge.normal.x);
                else if (edge.normal.x < -1e-6f)
                    from = std::max(from, room / edge.normal.x);
                else if (room < 0)
                    to = -1e9f;
            }
            for (int column = first(from - origin.x), lastColumn = last(to - origin.x); column <= lastColumn; ++column)
                visit(row * kSide + column, Vec2{origin.x + (static_cast<float>(column) + 0.5f) * texel, z});
        }
    }

    Vec2 origin;
    float texel;
    std::array<float, kTexels> height{}, sunlight, openness;
    std::array<Vec3, kTexels> lampLight;
};

void LightMap::Index::Add(const Area& area, int item) {
    ForEachCell(area.min, area.max, [&](std::int64_t cell) { cells[cell].push_back(item); });
}

std::vector<int> LightMap::Index::Find(const Area& area) const {
    std::vector<int> items;
    ForEachCell(area.min, area.max, [&](std::int64_t cell) {
        if (const auto found = cells.find(cell); found != cells.end())
            items.insert(items.end(), found->second.begin(), found->second.end());
    });
    // A thing that spans several cells is found once in each; left in, the repeats would make
    // Shade subtract its opacity and Illuminate add its light again.
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

LightMap::LightMap(Vec3 sunDirection) {
    if (sunDirection == Vec3{0})
        return;
    const Vec3 direction = Normalized(sunDirection);
    // A sun 45 degrees high gives 1 m of shadow per metre of height; the floor on the rise keeps
    // it under 6.7 m.
    shadowPerMetre = ToPlan(direction) / std::max(-direction.y, kMinSunRise);
    // A sun straight overhead gives a slope of zero, which would read as no sun. This one is below
    // the threshold in Shade, so no edge there counts as climbing.
    if (!HasSun())
        shadowPerMetre.x = 1e-4f;
}

std::vector<LightMap::Edge> LightMap::HullEdges(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::vector<Edge> edges;
    // The lower chain from left to right, then the upper one back.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec2> chain;
        for (Vec2 point : points) {
            // Drops the middle point unless the chain clearly turns left, which also removes
            // repeated and nearly collinear points.
            while (chain.size() >= 2 && Cross(chain.back() - chain[chain.size() - 2], point - chain.back()) <= 1e-4f)
                chain.pop_back();
            chain.push_back(point);
        }
        for (std::size_t i = 1; i < chain.size(); ++i) {
            // Both passes run anticlockwise, so normals point outwards: a lower side along (1, 0)
            // gets (0, -1).
            const Vec2 along = Normalized(chain[i] - chain[i - 1]), normal{along.y, -along.x};
            if (along != Vec2{0})
                edges.push_back({normal, Dot(normal, chain[i])});
        }
        std::ranges::reverse(points);
    }
    return edges;
}

LightMap::Area LightMap::AreaRound(const std::vector<Vec2>& points, float margin) {
    Area area{points.front(), points.front()};
    for (Vec2 point : points)
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    return {area.min - margin, area.max + margin};
}

void LightMap::AddPrism(const std::vector<Vec2>& footprint, float bottom, float top, float opacity) {
    if (footprint.size() < 3)
        return;
    // The shadow is the hull of the footprint moved to its lowest and highest heights. With 1 m of
    // shadow per metre along x, a footprint from x = 0 to 4 with bottom 3 and top 5 shades x = 3
    // to 9.
    std::vector<Vec2> shadow;
    for (Vec2 corner : footprint)
        for (float height : {std::max(bottom, 0.0f), top})
            shadow.push_back(corner + shadowPerMetre * height);

    const Caster& caster = casters.emplace_back(Caster{HullEdges(footprint), HullEdges(shadow),
                                                       AreaRound(footprint, kMaxOcclusionReachMetres),
                                                       AreaRound(shadow, 1), bottom, top, opacity});
    // Indexed by both areas, since a long shadow can fall on tiles far from the footprint.
    const Area reach{glm::min(caster.footprintArea.min, caster.shadowArea.min),
                     glm::max(caster.footprintArea.max, caster.shadowArea.max)};
    casterIndex.Add(reach, static_cast<int>(casters.size()) - 1);
}

void LightMap::AddBox(Vec3 centre, Vec3 size, float yawDegrees) {
    const Quat turn = Euler(0, yawDegrees, 0);
    std::vector<Vec2> footprint;
    for (Vec3 corner : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1}, Vec3{-1, 0, 1}})
        footprint.push_back(ToPlan(centre + turn * (corner * size / 2.0f)));
    AddPrism(footprint, centre.y - size.y / 2, centre.y + size.y / 2);
}

void LightMap::AddBlob(Vec3 centre, float radius, float opacity) {
    constexpr int kCorners = 9;
    std::vector<Vec2> footprint;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = centre.x + kTwoPi * static_cast<float>(i) / kCorners;
        footprint.push_back(ToPlan(centre) + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    // Only its lower half counts as solid, so that the upper half stays in the sun.
    AddPrism(footprint, centre.y - radius * 0.4f, centre.y + radius * 0.1f, opacity);
}

void LightMap::AddLamp(Vec3 position, Color color, float radius, float intensity) {
    const Vec3 rgb{color.r, color.g, color.b};
    // Squared into linear light, like the probe's colours. The lamp's height is dropped.
    lamps.push_back({ToPlan(position), rgb * rgb * intensity, radius});
    lampIndex.Add(AreaRound({ToPlan(position)}, radius), static_cast<int>(lamps.size()) - 1);
}

LightMap::Tile LightMap::Bake(Vec2 origin, float texelMetres) const {
    const Area area{origin, origin + texelMetres * kSide};
    Canvas canvas(origin, texelMetres);
    for (int index : casterIndex.Find(area)) {
        canvas.Occlude(casters[index]);
        if (HasSun())
            canvas.Shade(casters[index], shadowPerMetre);
    }
    const std::vector<int> nearLamps = lampIndex.Find(area);
    for (int index : nearLamps)
        canvas.Illuminate(lamps[index]);
    return canvas.Encode(!nearLamps.empty());
}

} // namespace fc
