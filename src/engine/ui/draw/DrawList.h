#pragma once

#include "engine/ui/Geometry.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/draw/Atlas.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace fc {
class Texture;
}

namespace fc::ui {

/// Collects one frame of the interface as triangles in window pixels. It needs no graphics context.
/// Shapes are given in the units of the current transform. Masks cut the triangles here, so that they cost
/// neither draw calls nor fragments.
class DrawList {
public:
    struct Vertex {
        float x, y;
        /// A panel's: how far the point lies beyond its corner's centre, in its texels, along each axis.
        float u, v;
        std::array<std::uint8_t, 4> color;
        // The rest belongs to panels alone. Their colours are the ends of each gradient, so that the fill keeps the
        // very colours that it has inside the box however far out a halo reaches.
        std::array<std::array<std::uint8_t, 4>, 6> ends; ///< Of the fill, the border and the halo.
        std::array<float, 3> along;                      ///< Where the point lies along each of the three.
        float radius;                                    ///< In texels, as the rest.
        float stroke;                                    ///< The border's width.
        float inverseReach;                              ///< 1 over the halo's reach, or 0 for none.
    };
    /// `Panel` computes a rounded rectangle's coverage for each pixel and gives a colour premultiplied by alpha.
    enum class Source { Atlas, Picture, Solid, Panel };
    struct Batch {
        Source source = Source::Atlas;
        const Texture* picture = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// Off where every pixel is opaque, which leaves the same colours without reading the ones below.
        bool blended = true;
    };
    /// What a rounded rectangle is drawn with; a border or halo of no width is left out.
    struct Layers {
        Gradient fill;
        float borderWidth = 0;
        Gradient border;
        float haloReach = 0;
        Gradient halo;
    };

    void Clear();
    /// `canvasScale` is in pixels per unit, without the scale of the object itself: animating that must not fill
    /// the atlas with every size on the way.
    void SetTransform(const Affine& toPixels, float canvasScale);
    /// Multiplies everything drawn from now on.
    void SetTint(Color color, bool withoutHue) {
        tint = color;
        greyed = withoutHue;
    }

    /// Masks add up until the level that MaskLevel() gave is restored.
    std::size_t MaskLevel() const { return maskEdges.size(); }
    void RestoreMask(std::size_t level) { maskEdges.resize(level); }
    void Mask(const Box& box, float radius = 0);
    /// Keeps what lies to the left of the line from one point through another.
    void MaskLeftOf(Vec2 from, Vec2 to);

    void Fill(const Box& box, float radius, const Gradient& paint);
    void Outline(const Box& box, float radius, float width, const Gradient& paint);
    /// A shadow or glow round the outside of the shape.
    void Halo(const Box& box, float radius, float reach, const Gradient& paint);
    /// Looks as Halo, Fill and Outline drawn in turn, but blends each pixel once.
    void Panel(const Box& box, float radius, const Layers& layers);
    /// `part` is the fraction of the picture shown, from its bottom left. A picture in a flat colour is drawn only
    /// where its texels can show anything.
    void Picture(const std::shared_ptr<const Texture>& picture, const Box& box, const Box& part, float radius,
                 const Gradient& paint);
    void Letter(Glyph glyph, Vec2 pen, float size, const Gradient& paint);
    /// A smooth line with round joints.
    void Line(std::span<const Vec2> points, float width, Color color);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    Atlas& GetAtlas() { return atlas; }
    /// Leaves out the shapes that a later opaque one covers wholly, which changes no pixel. Call it once the frame is
    /// complete.
    void DropCovered();
    /// Draws together what is drawn alike, wherever nothing between overlaps it: that changes no pixel, and a screen
    /// of panels with text on them takes a draw call or two a layer rather than a shape. Call it last.
    void Regroup();

private:
    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
        std::array<float, 3> along{}; ///< A panel's, as in Vertex.
    };
    /// What every point of a panel shares.
    struct PanelShape {
        std::array<std::array<std::uint8_t, 4>, 6> ends{};
        float radius = 0;
        float stroke = 0;
        float inverseReach = 0;
    };
    struct MaskEdge {
        Vec2 normal;
        float offset;
    };
    /// The texels of a picture that are not fully transparent, from its top left.
    struct Visible {
        std::weak_ptr<const Texture> picture;
        const std::uint8_t* pixels = nullptr; ///< Those that `texels` were found in.
        Box texels;
        bool opaque = false; ///< Every texel.
    };
    /// What a batch draws with.
    struct Kind {
        Source source = Source::Atlas;
        const Texture* picture = nullptr;
        bool blended = true;

        bool operator==(const Kind&) const = default;
    };
    /// A convex polygon as stored: its vertices in order round it, then its triangles.
    struct Stored {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool opaque = false; ///< It replaces what lies below it.
        Kind kind;
        Box bounds; ///< In pixels.
    };
    /// A shape as Regroup places it.
    struct Placed {
        Box bounds;
        std::size_t kind = 0;
        int layer = 0;
    };

    Box Snap(const Box& box) const;
    /// With the tint.
    std::array<std::uint8_t, 4> Bytes(Color color) const;
    int ToPixels(float length) const;
    void Sliced(const Box& box, float radius, Atlas::Corner corner, const Gradient& paint);
    void Quad(const Box& box, const Box& uv, const Gradient& paint, const Box& paintBox, Source source,
              const Texture* picture = nullptr);
    /// Transforms, masks and stores a convex polygon.
    void Emit(std::span<const Point> polygon, Source source, const Texture* picture = nullptr);
    /// The same for a panel's, whose points all share its shape.
    void Emit(std::span<const Point> polygon, Source source, const Texture* picture, const PanelShape& shape);
    void CutByMasks();
    /// Stores the triangles of those shapes in that order, and batches them.
    void Reorder(std::span<const std::size_t> order);
    /// Stores the triangles of the polygon in `working`, whose vertices begin at `first`.
    void Triangulate(std::uint32_t first);
    /// None while the picture's pixels are unknown.
    const Box* VisibleTexels(const std::shared_ptr<const Texture>& picture);
    /// The part of `part` outside which the picture, drawn as `box`, shows nothing.
    Box ShowingPart(const std::shared_ptr<const Texture>& picture, const Box& box, const Box& part);
    /// Whether the source shows the polygon without any transparency of its own.
    bool OpaqueSource(std::span<const Point> polygon, Source source, const Texture* picture) const;
    /// Whether every texel of the picture is opaque; false while its pixels are unknown.
    bool OpaquePicture(const Texture* picture) const;

    Atlas atlas;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Stored> stored;
    std::vector<std::vector<Placed>> regroupCells; ///< Kept from frame to frame, as the rest, for their memory.
    std::unordered_map<const Texture*, Visible> visibleTexels;
    std::vector<MaskEdge> maskEdges;
    std::vector<Point> working;
    std::vector<Point> scratch;
    std::vector<std::uint32_t> ring;
    Affine transform;
    float pixelsPerUnit = 1; ///< The scale at which shapes are put into the atlas.
    bool pixelAligned = true;
    Color tint;
    bool greyed = false;
};

} // namespace fc::ui
