#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Layers.h"

#include <array>
#include <optional>

namespace fc {

class Camera;

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    /// May also be true of a box just outside a corner.
    bool Touches(const Bounds& bounds) const;
    bool Touches(Vec3 centre, float radius) const;

private:
    std::array<Vec4, 6> planes;
};

/// One look at the scene: through a camera, a mirror, a cube map's face or from the sun.
struct View {
    static constexpr float kBackdropFarMetres = 6000;

    static View Of(const Camera& camera, int width, int height);
    /// Everything about it but the direction is taken from `around`.
    static View CubeFace(const View& around, int face, int size);

    /// The view in a mirror, drawn at a share of this one's size.
    View Mirrored(Vec3 point, Vec3 normal, float farMetres, float resolution) const;
    /// What lies beyond this view's far clip.
    View Backdrop() const;

    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * toView; }
    /// Whether triangles appear with the opposite winding.
    bool Reversed() const { return mirrored != topRowFirst; }
    Vec3 Axis(int index) const { return {toView[0][index], toView[1][index], toView[2][index]}; }
    /// The size on screen of a metre at that distance.
    float PixelsPerMetre(float distance) const;

    Mat4 toView{1};
    Vec3 eye;
    int width = 1, height = 1;
    float aspect = 1;
    float fieldOfView = 60;
    float orthographicSize = 0;
    float nearClip = 0.3f, farClip = 300;
    Vec2 lensShift{0, 0};
    LayerMask cullingMask = kAllLayers;
    std::array<float, kLayerCount> layerCullDistances{};
    std::optional<Color> background;
    /// Textures keep their top row first, unlike the window.
    bool topRowFirst = false;
    bool mirrored = false;
    bool backdrop = false;
    /// Seen only in a reflection: no shadow map, no lamps, coarser meshes.
    bool rough = false;
};

} // namespace fc
