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
/// neither draw calls nor fragments; and a large quad of the atlas or of a picture keeps only the parts where its
/// texels can show anything (see Occupancy), which changes no pixel.
class DrawList {
public:
    struct Vertex {
        float x, y;
        float u, v;
        /// In steps of 1/255, except where a quad is cut into parts: they take what the whole would have.
        std::array<float, 4> color;
    };
    enum class Source { Atlas, Picture, Solid };
    struct Batch {
        Source source = Source::Atlas;
        const Texture* picture = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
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
    /// `part` is the fraction of the picture shown, from its bottom left.
    void Picture(const std::shared_ptr<const Texture>& picture, const Box& box, const Box& part, float radius,
                 const Gradient& paint);
    void Letter(Glyph glyph, Vec2 pen, float size, const Gradient& paint);
    /// A smooth line with round joints.
    void Line(std::span<const Vec2> points, float width, Color color);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    Atlas& GetAtlas() { return atlas; }
    /// On by default; off, every quad is drawn whole, for comparison.
    void TrimClearParts(bool on) { trimming = on; }

private:
    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
    };
    struct MaskEdge {
        Vec2 normal;
        float offset;
    };
    /// What a quad samples, for leaving out its clear parts.
    struct Sampled {
        const Occupancy* cover = nullptr;
        Vec2 texelsPerUv;
        float reach = 0; ///< In texels, as in Occupancy::Parts.
    };
    struct PictureCover {
        std::weak_ptr<const Texture> texture;
        const std::uint8_t* pixels = nullptr; ///< Those that `cover` was made from.
        Occupancy cover;
    };

    Box Snap(const Box& box) const;
    int ToPixels(float length) const;
    void Sliced(const Box& box, float radius, Atlas::Corner corner, const Gradient& paint);
    void Quad(const Box& box, const Box& uv, const Gradient& paint, const Box& paintBox, Source source,
              const Texture* picture = nullptr, const Sampled* sampled = nullptr);
    void WholeQuad(const Box& box, const Box& uv, const Gradient& paint, const Box& paintBox, Source source,
                   const Texture* picture);
    /// None while the picture's pixels are unknown.
    const Occupancy* CoverOf(const std::shared_ptr<const Texture>& picture);
    /// How far round a sample of the picture, drawn as that quad, its filtering reaches.
    float PictureReach(const Texture& picture, const Box& box, const Box& uv) const;
    /// Transforms, masks and stores a convex polygon. Its colours are tinted and rounded to steps of 1/255 unless
    /// they are `final` already.
    void Emit(std::span<const Point> polygon, Source source, const Texture* picture = nullptr, bool final = false);
    /// What a colour becomes under the tint.
    Color Final(Color color) const;
    void CutByMasks();

    Atlas atlas;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<MaskEdge> maskEdges;
    std::unordered_map<const Texture*, PictureCover> pictureCovers;
    std::vector<Box> parts, openParts, nextParts;
    std::vector<float> columnCuts, rowCuts;
    std::vector<Point> working;
    std::vector<Point> scratch;
    Affine transform;
    float pixelsPerUnit = 1; ///< The scale at which shapes are put into the atlas.
    bool pixelAligned = true;
    Color tint;
    bool greyed = false;
    bool trimming = true;
};

} // namespace fc::ui
