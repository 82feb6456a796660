#pragma once

#include "engine/core/Color.h"
#include "engine/render/Listed.h"
#include "engine/scene/Layers.h"

#include <array>
#include <memory>
#include <optional>

namespace fc {

struct Bounds;
class CubeMap;
class RenderTexture;

/// Looks along its object's z axis. Of the enabled cameras without a target, the one of highest `depth` fills the
/// window.
class Camera : public Listed<Camera> {
public:
    /// The camera that fills the window, if any.
    static Camera* Main();
    /// Whether the box, on that layer, lies in the view of an enabled camera (in its frustum, not hidden by the layer
    /// mask). It asks nothing of what stands in front, so it holds also on frames that are not drawn.
    static bool AnySees(const Bounds& worldBounds, int layer);

    float fieldOfView = 60; ///< Vertical, in degrees.
    /// In a window narrower than this width to height, the view keeps the width that it has at this shape and grows
    /// taller instead, so that what stands at its sides stays in the picture; 0 keeps the vertical angle always.
    float narrowestAspect = 0;
    float nearClip = 0.3f;
    float farClip = 300;
    /// Above 0 the view is parallel, and this is half its height in metres.
    float orthographicSize = 0;
    int depth = 0;
    LayerMask cullingMask = kAllLayers;
    /// Objects of a layer are not drawn beyond its distance; 0 leaves it to the far clip.
    std::array<float, kLayerCount> layerCullDistances{};
    /// Shown instead of the sky. It may be transparent.
    std::optional<Color> background;
    /// Moves the picture across the view, in halves of its width and height, as a shifted lens does: at 0.3 what the
    /// camera looks at appears 15 % of the width right of the middle. Perspective is unchanged.
    Vec2 lensShift{0, 0};
    /// For a light scene seen close up, such as the showroom: from the High preset up it is always multisampled.
    bool finestEdges = false;
    /// A texture to draw into instead of the window.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The vertical angle of view, in degrees, in a window of this width to height.
    float FieldOfViewAt(float aspect) const;
    /// x and y run 0..1 from the bottom left of the view; z is metres in front of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point, float aspect) const;
    /// The reverse of WorldToViewport.
    Vec3 ViewportToWorld(Vec3 viewport, float aspect) const;
    Mat4 ViewMatrix() const;
    static Mat4 ProjectionMatrix(float fieldOfView, float orthographicSize, float aspect, float nearMetres,
                                 float farMetres, Vec2 lensShift = {0, 0});

    /// Draws into the target texture with the next frame, even while disabled.
    void RenderOnce();
    /// Draws faces of the cube map from here with the next frame, even while disabled. Bits 0..5: +x -x +y -y +z -z.
    void RenderToCubeMap(const std::shared_ptr<CubeMap>& cubeMap, int faceMask = 63);

    /// For the Renderer: what the two calls above asked for.
    struct Request {
        Ref<Camera> camera;
        std::weak_ptr<CubeMap> cubeMap;
        int faceMask = 0; ///< 0 asks for the target texture.
    };
    static std::vector<Request> TakeRequests();
};

} // namespace fc
