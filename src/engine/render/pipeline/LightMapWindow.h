#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/pipeline/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace fc {

class LightMap;

/// The baked part of a LightMap round the camera. Its textures wrap, so the world's position is the texture coordinate,
/// and driving on replaces only the tiles left behind.
class LightMapWindow {
public:
    LightMapWindow();

    /// Bakes what the view may see and has not been baked yet, and binds the textures.
    void Cover(const std::shared_ptr<const LightMap>& map, const View& view);

    float TexelMetres() const { return texelMetres; }
    float SpanMetres() const;
    /// How far from the last view's eye the textures are valid.
    float RadiusMetres() const { return radiusMetres; }

    /// Which of the two textures a draw under that map reads; only those are kept (16 MB each).
    static bool ReadsSun(const LightMap& map);
    static bool ReadsLamps(const LightMap& map);

private:
    void Bind() const;
    void BakeTile(const LightMap& map, glm::ivec2 tile);

    std::optional<gl::TextureObject> sun, lamps;
    std::weak_ptr<const LightMap> source;
    /// Which tile of the world each slot holds.
    std::vector<std::optional<glm::ivec2>> slots;
    float texelMetres = 0;
    float radiusMetres = 0;
};

} // namespace fc
