/*
 * Keeps a square of baked light tiles round the eye in wrapping textures. Cover picks a texel size
 * that reaches far enough, starts afresh if the map or that size changes, binds the textures and
 * has BakeTile fill the tiles that their slots do not hold yet. The slots record what the textures
 * contain, so both must change together.
 */
#include "engine/render/pipeline/LightMapWindow.h"

#include "engine/render/lighting/LightMap.h"
#include "engine/render/pipeline/RenderTarget.h"
#include "engine/render/pipeline/TextureUnits.h"

namespace fc {
namespace {

constexpr int kTilesAcross = 32;
constexpr int kTexelsAcross = kTilesAcross * LightMap::kTileTexels;
// One tile short of half the width: a radius of at most 15 tiles touches at most 31 in a row, so
// no two tiles of one Cover compete for a slot among 32.
constexpr int kTexelsOfRadius = kTexelsAcross / 2 - LightMap::kTileTexels;
constexpr float kFinestTexelMetres = 0.4f;

/// From the street, light farther off than this is lost in the haze; from the air one sees more of it.
float RadiusFor(const View& view) {
    constexpr float kStreetRadiusMetres = 380, kStreetHeightMetres = 25, kMarginMetres = 40;
    if (view.orthographicSize > 0)
        return view.orthographicSize * std::hypot(view.aspect, 1.0f) + kMarginMetres;
    // With the eye at 35 m this gives 380 + 8 * 10 = 460 m, unless the far clip ends sooner.
    return std::min(view.farClip + kMarginMetres,
                    kStreetRadiusMetres + 8 * std::max(0.0f, view.eye.y - kStreetHeightMetres));
}

/// Makes the texture if it is needed and missing, and lets it go if it is not needed.
void Provide(std::optional<gl::TextureObject>& texture, bool needed) {
    if (!needed) {
        texture.reset();
    } else if (!texture) {
        texture.emplace();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture->Id());
        AllocateTexture(GL_RGBA8, kTexelsAcross, kTexelsAcross, GL_REPEAT);
    }
}

} // namespace

LightMapWindow::LightMapWindow() = default;

bool LightMapWindow::ReadsSun(const LightMap& map) {
    return map.HasSun();
}

bool LightMapWindow::ReadsLamps(const LightMap& map) {
    // Without a sun the lamp map carries the openness to the sky.
    return map.HasLamps() || !map.HasSun();
}

float LightMapWindow::SpanMetres() const {
    return texelMetres * kTexelsAcross;
}

// The map must not be null. It is held weakly, so a map that has died compares as null and any new
// one starts afresh.
void LightMapWindow::Cover(const std::shared_ptr<const LightMap>& map, const View& view) {
    radiusMetres = RadiusFor(view);
    float wanted = kFinestTexelMetres;
    while (wanted * kTexelsOfRadius < radiusMetres)
        wanted *= 2;
    // Sizes are 0.4 m doubled some number of times, so comparing them exactly works. A rough view
    // accepts the size in use rather than have everything baked again.
    if (source.lock() != map || (wanted != texelMetres && !view.rough)) {
        source = map;
        texelMetres = wanted;
        slots.assign(kTilesAcross * kTilesAcross, std::nullopt);
        Provide(sun, ReadsSun(*map));
        Provide(lamps, ReadsLamps(*map));
    }
    // Matters when a rough view kept texels too fine for its radius.
    radiusMetres = std::min(radiusMetres, texelMetres * kTexelsOfRadius);

    // Must precede the baking, since BakeTile writes to whatever texture is bound to each unit.
    Bind();
    const float tileMetres = texelMetres * LightMap::kTileTexels;
    const Vec2 centre = ToPlan(view.eye) / tileMetres;
    const float radius = radiusMetres / tileMetres;
    for (int z = FloorToInt(centre.y - radius); z <= FloorToInt(centre.y + radius); ++z)
        for (int x = FloorToInt(centre.x - radius); x <= FloorToInt(centre.x + radius); ++x)
            if (Distance(Vec2{x, z} + 0.5f, centre) < radius + 0.75f)
                BakeTile(*map, {x, z});
}

void LightMapWindow::Bind() const {
    glActiveTexture(GL_TEXTURE0 + kSunMapUnit);
    glBindTexture(GL_TEXTURE_2D, sun ? sun->Id() : 0);
    glActiveTexture(GL_TEXTURE0 + kLampMapUnit);
    glBindTexture(GL_TEXTURE_2D, lamps ? lamps->Id() : 0);
}

void LightMapWindow::BakeTile(const LightMap& map, glm::ivec2 tile) {
    constexpr int kSide = LightMap::kTileTexels;
    // The mask wraps as GL_REPEAT does, for negative tiles too: 33 goes to 1 and -1 to 31.
    const glm::ivec2 place = tile & (kTilesAcross - 1);
    auto& slot = slots[place.y * kTilesAcross + place.x];
    if (slot == tile)
        return;
    slot = tile;

    const LightMap::Tile baked = map.Bake(Vec2{tile * kSide} * texelMetres, texelMetres);
    for (const auto& [unit, texels] : {std::pair{kSunMapUnit, &baked.sun}, std::pair{kLampMapUnit, &baked.lamps}}) {
        if (!(unit == kSunMapUnit ? sun : lamps))
            continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glTexSubImage2D(GL_TEXTURE_2D, 0, place.x * kSide, place.y * kSide, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels->data());
    }
}

} // namespace fc
