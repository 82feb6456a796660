#pragma once

#include "engine/render/lighting/Sky.h"
#include "engine/render/pipeline/View.h"

#include <vector>

namespace fc {

struct Atmosphere;

/// The shaders square a colour to get linear light and take the root at the end, which costs next to nothing.
inline Vec3 ToLight(Color color) {
    return Vec3{color.r, color.g, color.b} * Vec3{color.r, color.g, color.b};
}

/// The scene's lights as one view needs them, in linear light.
struct Lighting {
    /// A draw names its lamps by the bits of one word.
    static constexpr int kMaxLamps = 32;

    struct Sun {
        Vec3 towards{0, 1, 0};
        Vec3 light;
    };
    /// A point light, a spot light or a projector.
    struct Lamp {
        Vec3 position, direction, light;
        float range;
        float cosOuter, cosInner;
        /// 1 for a round cone, more for one that is wider than high.
        float flatness;
        /// How readily a surface counts as facing it.
        float grazing;
        LayerMask cullingMask;
        /// A sphere round all that it lights.
        Vec3 centre;
        float radius;
    };

    explicit Lighting(const View& view);

    /// The `count` lamps nearest the camera among those that reach the box.
    std::uint32_t LampsOn(const Bounds& bounds, int layer, int count) const;
    /// About what a puff of smoke would receive, as a colour.
    Color Overall() const;

    const Atmosphere& atmosphere;
    Sky sky;
    Vec3 ambientSky, ambientGround;
    Sun mainSun;
    std::array<Sun, kLayerCount> sunOfLayer;
    /// Towards the light that casts real-time shadows, if one does.
    std::optional<Vec3> shadowSource;
    /// Nearest first.
    std::vector<Lamp> lamps;

private:
    void GatherAmbient();
    void GatherSuns();
    void GatherLamps(const View& view);
};

} // namespace fc
