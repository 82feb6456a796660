#include "engine/ui/draw/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace fc::ui {
namespace {

constexpr int kMaxCornerPixels = 256;
constexpr float kMaxGlyphPixels = 400;
/// Above this, a plain area is worth a draw call of its own, with a shader that reads no texture.
constexpr float kLargeAreaPixels = 40000;
constexpr float kTexel = 1.0f / Atlas::kSidePixels;
/// A linear sample blends the texels whose centres lie less than one texel from it.
constexpr float kLinearReach = 1.5f;
constexpr Color kClear{0, 0, 0, 0};

Color Greyed(Color color) {
    const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return {grey * 0.94f, grey, grey * 1.1f, color.a};
}

/// From 0 where the gradient starts to 1 where it ends.
float Along(const Gradient& paint, const Box& box, Vec2 point) {
    return paint.horizontal ? (point.x - box.min.x) / box.Size().x : (box.max.y - point.y) / box.Size().y;
}

Color ColorAt(const Gradient& paint, const Box& box, Vec2 point) {
    return Lerp(paint.from, paint.to, Along(paint, box, point));
}

/// Where a panel's halo is along its gradient. The fill and the border keep their gradients right up to the edge; the
/// halo's runs as in a shape of its own, from its colour at the edge where it reaches out (`outer`) to `inner`.
float HaloAlong(const Gradient& halo, const Box& box, const Box& outer, const Box& inner, Vec2 position) {
    const int axis = halo.horizontal ? 0 : 1;
    float from = 0, to = 0;
    if (position[axis] < inner.min[axis])
        std::tie(from, to) = std::pair{outer.min[axis], inner.min[axis]};
    else if (position[axis] > inner.max[axis])
        std::tie(from, to) = std::pair{outer.max[axis], inner.max[axis]};
    else
        return Along(halo, box, position);
    Vec2 start = position, end = position;
    start[axis] = from;
    end[axis] = to;
    const float startAlong = Clamp01(Along(halo, box, start));
    return startAlong + (Along(halo, box, end) - startAlong) * (position[axis] - from) / (to - from);
}

bool IsEmpty(const Box& box) {
    return !(box.max.x > box.min.x && box.max.y > box.min.y);
}

float LimitRadius(const Box& box, float radius) {
    return std::min({radius, box.Size().x / 2, box.Size().y / 2});
}

struct RimPoint {
    Vec2 position;
    Vec2 outward;
};

/// The outline of a rounded rectangle, anticlockwise.
std::vector<RimPoint> Rim(const Box& box, float radius, float pixelsPerUnit) {
    constexpr float kQuarterTurn = kPi / 2;
    radius = LimitRadius(box, radius);
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius * pixelsPerUnit) * 1.3f), 1, 16);
    const Box core = box.Grown(-radius);
    const Vec2 centers[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};
    std::vector<RimPoint> rim;
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int step = 0; step <= steps; ++step) {
            const float angle = (static_cast<float>(quarter) + static_cast<float>(step) / steps) * kQuarterTurn;
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            rim.push_back({centers[quarter] + outward * radius, outward});
        }
    return rim;
}

} // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    stored.clear();
    maskEdges.clear();
    std::erase_if(visibleTexels, [](const auto& entry) { return entry.second.picture.expired(); });
}

void DrawList::SetTransform(const Affine& toPixels, float canvasScale) {
    constexpr float kTolerance = 1e-3f;
    transform = toPixels;
    const float ownScale = std::sqrt(std::abs(toPixels.Determinant())) / canvasScale;
    pixelsPerUnit = canvasScale * std::clamp(std::exp2(std::round(std::log2(ownScale))), 0.25f, 4.0f);
    pixelAligned = toPixels.IsUpright() && std::abs(toPixels.xAxis.x - pixelsPerUnit) < kTolerance &&
                   std::abs(toPixels.yAxis.y - pixelsPerUnit) < kTolerance;
}

void DrawList::Mask(const Box& box, float radius) {
    const std::vector<RimPoint> rim = Rim(Snap(box), radius, pixelsPerUnit);
    for (std::size_t i = 0; i < rim.size(); ++i)
        MaskLeftOf(rim[i].position, rim[(i + 1) % rim.size()].position);
}

void DrawList::MaskLeftOf(Vec2 from, Vec2 to) {
    constexpr float kShortestEdgePixels = 0.01f;
    const Vec2 start = transform(from);
    const Vec2 along = transform(to) - start;
    if (std::hypot(along.x, along.y) < kShortestEdgePixels)
        return;
    const Vec2 normal = Vec2{-along.y, along.x} * (transform.Determinant() < 0 ? -1.0f : 1.0f);
    maskEdges.push_back({normal, normal.x * start.x + normal.y * start.y});
}

void DrawList::Fill(const Box& box, float radius, const Gradient& paint) {
    if (radius <= 0 && transform.IsUpright()) {
        const Box snapped = Snap(box);
        Quad(snapped, {Atlas::SolidPoint(), Atlas::SolidPoint()}, paint, snapped, Source::Solid);
    } else {
        Sliced(box, radius, {}, paint);
    }
}

void DrawList::Outline(const Box& box, float radius, float width, const Gradient& paint) {
    Sliced(box, radius, {.stroke = std::max(1, ToPixels(width))}, paint);
}

void DrawList::Halo(const Box& box, float radius, float reach, const Gradient& paint) {
    Sliced(box, radius, {.halo = std::clamp(ToPixels(reach), 1, kMaxCornerPixels)}, paint);
}

void DrawList::Panel(const Box& unsnapped, float radius, const Layers& layers) {
    const Box box = Snap(unsnapped);
    if (IsEmpty(box))
        return;
    // In the texels that the atlas would hold its corners in: pixels, but for the largest corners.
    Atlas::Corner corner{.radius = static_cast<int>(LimitRadius(box, radius) * pixelsPerUnit + 0.01f)};
    const float magnification = std::max(1.0f, static_cast<float>(corner.radius) / kMaxCornerPixels);
    corner.radius = std::min(corner.radius, kMaxCornerPixels);
    if (layers.borderWidth > 0)
        corner.stroke =
            static_cast<int>(std::ceil(static_cast<float>(std::max(1, ToPixels(layers.borderWidth))) / magnification));
    if (layers.haloReach > 0)
        corner.halo = std::clamp(ToPixels(layers.haloReach), 1, kMaxCornerPixels);
    const Gradient halo = corner.halo > 0 ? layers.halo : Gradient::Flat(kClear);
    const PanelShape shape{{Bytes(layers.fill.from), Bytes(layers.fill.to), Bytes(layers.border.from),
                            Bytes(layers.border.to), Bytes(halo.from), Bytes(halo.to)},
                           static_cast<float>(corner.radius),
                           static_cast<float>(corner.stroke),
                           corner.halo > 0 ? 1.0f / static_cast<float>(corner.halo) : 0.0f};

    const float unitsPerTexel = magnification / pixelsPerUnit;
    const float inset = LimitRadius(box, static_cast<float>(std::max(corner.radius, corner.stroke)) * unitsPerTexel);
    const Box outer = box.Grown(static_cast<float>(corner.Margin()) * unitsPerTexel);
    const Box inner = box.Grown(-inset);
    const Box centers = box.Grown(-static_cast<float>(corner.radius) * unitsPerTexel);
    const Vec2 cuts[] = {outer.min, inner.min, inner.max, outer.max};
    // The corners' centres are nearest to every point but those between them along an edge.
    constexpr float kAlongEdge = -1e4f;
    const auto beyond = [&](float position, int cell, int axis) {
        if (cell == 1)
            return kAlongEdge;
        return (cell == 0 ? centers.min[axis] - position : position - centers.max[axis]) / unitsPerTexel;
    };
    const bool filled = layers.fill.from.a > 0 || layers.fill.to.a > 0;
    const auto fill = [&](const Box& part) {
        if (filled)
            Quad(part, {Atlas::SolidPoint(), Atlas::SolidPoint()}, layers.fill, box, Source::Solid);
    };
    // Beyond the antialiased edge and the border, an edge shows the plain fill.
    const float plainDepth = static_cast<float>(corner.stroke + 1) * unitsPerTexel;
    // Nothing shows farther from a corner's centre than the radius and the margin: the corners are cut off there.
    const float cornerCut = (2 - std::sqrt(2.0f)) * static_cast<float>(corner.radius + corner.Margin()) * unitsPerTexel;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Box cell{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            if (IsEmpty(cell))
                continue;
            if (row == 1 && column == 1) {
                fill(cell);
                continue;
            }
            // An edge's inner part is plain.
            if ((row == 1 || column == 1) && plainDepth < inset) {
                const int axis = row == 1 ? 0 : 1;
                const int side = row == 1 ? column : row;
                Box plain = cell;
                if (side == 0)
                    cell.max[axis] = plain.min[axis] = box.min[axis] + plainDepth;
                else
                    cell.min[axis] = plain.max[axis] = box.max[axis] - plainDepth;
                fill(plain);
            }
            const auto point = [&](Vec2 position) {
                return Point{position,
                             {beyond(position.x, column, 0), beyond(position.y, row, 1)},
                             kClear,
                             {Along(layers.fill, box, position), Along(layers.border, box, position),
                              HaloAlong(halo, box, outer, inner, position)}};
            };
            const Vec2 rim[] = {cell.min, {cell.max.x, cell.min.y}, cell.max, {cell.min.x, cell.max.y}};
            Point polygon[5];
            std::size_t count = 0;
            for (int at = 0; at < 4; ++at) {
                const Vec2 here = rim[at];
                const bool outerCorner = row != 1 && column != 1 && here.x == cuts[column == 0 ? 0 : 3].x &&
                                         here.y == cuts[row == 0 ? 0 : 3].y;
                if (!outerCorner) {
                    polygon[count++] = point(here);
                    continue;
                }
                const auto toward = [&](Vec2 other) {
                    const Vec2 along = other - here;
                    return point(here + along * (cornerCut / std::max(std::abs(along.x), std::abs(along.y))));
                };
                polygon[count++] = toward(rim[(at + 3) % 4]);
                polygon[count++] = toward(rim[(at + 1) % 4]);
            }
            Emit(std::span(polygon, count), Source::Panel, nullptr, shape);
        }
}

void DrawList::Picture(const std::shared_ptr<const Texture>& texture, const Box& wholeBox, const Box& wholePart,
                       float radius, const Gradient& paint) {
    if (IsEmpty(wholeBox))
        return;
    const Texture& picture = *texture;
    VisibleTexels(texture);
    Box box = wholeBox;
    Box part = wholePart;
    // Only a flat colour keeps its very value on the corners of a smaller quad.
    if (radius <= 0 && paint.from == paint.to) {
        part = ShowingPart(texture, wholeBox, wholePart);
        if (IsEmpty(part))
            return;
        const Vec2 size = wholePart.Size();
        box = {wholeBox.At((part.min - wholePart.min) / size), wholeBox.At((part.max - wholePart.min) / size)};
    }
    // Pictures are stored top row first.
    const Box uv{{part.min.x, 1 - part.min.y}, {part.max.x, 1 - part.max.y}};
    if (radius <= 0)
        return Quad(box, uv, paint, box, Source::Picture, &picture);

    const auto pointAt = [&](Vec2 position) {
        const Vec2 offset = position - box.min;
        return Point{position, uv.At({offset.x / box.Size().x, offset.y / box.Size().y}),
                     ColorAt(paint, box, position)};
    };
    const std::vector<RimPoint> rim = Rim(box, radius, pixelsPerUnit);
    std::vector<Point> inner;
    for (const RimPoint& point : rim)
        inner.push_back(pointAt(point.position - point.outward / pixelsPerUnit));
    Emit(inner, Source::Picture, &picture);

    // A one-pixel fringe smooths the edge.
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const std::size_t next = (i + 1) % rim.size();
        Point fringe[] = {pointAt(rim[i].position), pointAt(rim[next].position), inner[next], inner[i]};
        fringe[0].color.a = fringe[1].color.a = 0;
        Emit(fringe, Source::Picture, &picture);
    }
}

void DrawList::Letter(Glyph glyph, Vec2 pen, float size, const Gradient& paint) {
    const float sizePixels = std::min(size * pixelsPerUnit, kMaxGlyphPixels);
    if (!(sizePixels >= 1))
        return;
    int subpixelStep = 0;
    if (pixelAligned) {
        const Vec2 exact = transform(pen);
        const Vec2 whole{std::floor(exact.x), std::round(exact.y)};
        subpixelStep =
            std::min(static_cast<int>((exact.x - whole.x) * Atlas::kSubpixelSteps), Atlas::kSubpixelSteps - 1);
        pen = pen + (whole - exact) / pixelsPerUnit;
    }
    const Atlas::Entry entry = atlas.Find(glyph, sizePixels, subpixelStep);
    if (entry.width == 0)
        return;
    const auto at = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const float unitsPerPixel = size / sizePixels;
    // With the empty pixel round the glyph, turned and scaled letters keep smooth edges.
    const Box shape = Box{at(entry.left, entry.top - entry.height), at(entry.left + entry.width, entry.top)}.Grown(1);
    const Box box{pen + shape.min * unitsPerPixel, pen + shape.max * unitsPerPixel};
    const Box uv{at(entry.x - 1, entry.y + entry.height + 1) * kTexel,
                 at(entry.x + entry.width + 1, entry.y - 1) * kTexel};
    Quad(box, uv, paint, box, Source::Atlas);
}

void DrawList::Line(std::span<const Vec2> points, float width, Color color) {
    constexpr float kSmoothJointCosine = 0.97f;
    const float fringe = 1 / std::sqrt(std::abs(transform.Determinant()));
    const float half = std::max(width - fringe, 0.0f) / 2;
    const float offsets[] = {-half - fringe, -half, half, half + fringe};
    const Color colors[] = {color.WithAlpha(0), color, color, color.WithAlpha(0)};
    const auto dot = [&](Vec2 center) { Fill(Box::Around(center, {width, width}), width, Gradient::Flat(color)); };
    const Vec2 uv = Atlas::SolidPoint();

    Vec2 lastSide{0, 0};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 along = points[i + 1] - points[i];
        const float length = std::hypot(along.x, along.y);
        if (length == 0)
            continue;
        const Vec2 side = Vec2{-along.y, along.x} / length;
        if (side.x * lastSide.x + side.y * lastSide.y < kSmoothJointCosine) {
            dot(points[i]);
            lastSide = side;
        }
        for (int band = 0; band < 3; ++band) {
            const Point strip[] = {{points[i] + lastSide * offsets[band], uv, colors[band]},
                                   {points[i + 1] + side * offsets[band], uv, colors[band]},
                                   {points[i + 1] + side * offsets[band + 1], uv, colors[band + 1]},
                                   {points[i] + lastSide * offsets[band + 1], uv, colors[band + 1]}};
            Emit(strip, Source::Atlas);
        }
        lastSide = side;
    }
    if (points.size() > 1)
        dot(points.back());
}

Box DrawList::Snap(const Box& box) const {
    if (!pixelAligned)
        return box;
    // Rounding the size by itself keeps circles round wherever they are.
    const auto rounded = [](Vec2 point) { return Vec2{std::round(point.x), std::round(point.y)}; };
    const Vec2 min = (rounded(transform(box.min)) - transform.origin) / pixelsPerUnit;
    return {min, min + rounded(box.Size() * pixelsPerUnit) / pixelsPerUnit};
}

std::array<std::uint8_t, 4> DrawList::Bytes(Color color) const {
    color = (greyed ? Greyed(color) : color) * tint;
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

int DrawList::ToPixels(float length) const {
    return static_cast<int>(std::lround(length * pixelsPerUnit));
}

void DrawList::Sliced(const Box& unsnapped, float radius, Atlas::Corner corner, const Gradient& paint) {
    const Box box = Snap(unsnapped);
    if (IsEmpty(box))
        return;
    corner.radius = static_cast<int>(LimitRadius(box, radius) * pixelsPerUnit + 0.01f);
    const float magnification = std::max(1.0f, static_cast<float>(corner.radius) / kMaxCornerPixels);
    corner.radius = std::min(corner.radius, kMaxCornerPixels);
    corner.stroke = static_cast<int>(std::ceil(static_cast<float>(corner.stroke) / magnification));
    const Atlas::Entry entry = atlas.Find(corner);

    const float unitsPerTexel = magnification / pixelsPerUnit;
    const auto margin = static_cast<float>(corner.Margin());
    const float inset = LimitRadius(box, static_cast<float>(std::max(corner.radius, corner.stroke)) * unitsPerTexel);
    const Box outer = box.Grown(margin * unitsPerTexel);
    const Box inner = box.Grown(-inset);
    const Vec2 cuts[] = {outer.min, inner.min, inner.max, outer.max};

    // The quarter is mirrored into the four corners; the sides and the middle stretch its last pixels.
    const Vec2 start{static_cast<float>(entry.x), static_cast<float>(entry.y)};
    const Vec2 end = start + Vec2{1, 1} * (margin + inset / unitsPerTexel);
    const Vec2 last = start + Vec2{1, 1} * (static_cast<float>(entry.width) - 0.5f);
    const Box spans[] = {{start, end}, {last, last}, {end, start}};
    const bool hollow = corner.stroke > 0 || corner.halo > 0;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool middle = row == 1 && column == 1;
            if (middle && hollow)
                continue;
            const Box uv{Vec2{spans[column].min.x, spans[row].min.y} * kTexel,
                         Vec2{spans[column].max.x, spans[row].max.y} * kTexel};
            Quad({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}}, uv, paint, box,
                 middle ? Source::Solid : Source::Atlas);
        }
}

void DrawList::Quad(const Box& box, const Box& uv, const Gradient& paint, const Box& paintBox, Source source,
                    const Texture* picture) {
    if (IsEmpty(box))
        return;
    if (source == Source::Solid && box.Size().x * box.Size().y * pixelsPerUnit * pixelsPerUnit < kLargeAreaPixels)
        source = Source::Atlas;
    const auto corner = [&](Vec2 fraction) {
        const Vec2 position{fraction.x > 0 ? box.max.x : box.min.x, fraction.y > 0 ? box.max.y : box.min.y};
        return Point{position, uv.At(fraction), ColorAt(paint, paintBox, position)};
    };
    const Point corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    Emit(corners, source, picture);
}

void DrawList::Emit(std::span<const Point> polygon, Source source, const Texture* picture) {
    Emit(polygon, source, picture, PanelShape{});
}

void DrawList::Emit(std::span<const Point> polygon, Source source, const Texture* picture, const PanelShape& shape) {
    working.assign(polygon.begin(), polygon.end());
    for (Point& point : working)
        point.position = transform(point.position);
    CutByMasks();
    if (working.size() < 3)
        return;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    bool opaque = OpaqueSource(working, source, picture);
    Box bounds{working.front().position, working.front().position};
    for (const Point& point : working) {
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
        vertices.push_back({point.position.x, point.position.y, point.uv.x, point.uv.y, Bytes(point.color), shape.ends,
                            point.along, shape.radius, shape.stroke, shape.inverseReach});
        opaque = opaque && vertices.back().color[3] == 255;
    }
    // Plain areas and pictures are large enough to be worth a draw call that reads nothing below them.
    const bool blended = !opaque || (source != Source::Solid && source != Source::Picture);
    if (batches.empty() || batches.back().source != source || batches.back().picture != picture ||
        batches.back().blended != blended)
        batches.push_back({source, picture, indices.size(), 0, blended});
    const std::size_t firstIndex = indices.size();
    Triangulate(first);
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
    stored.push_back({first,
                      static_cast<std::uint32_t>(working.size()),
                      firstIndex,
                      indices.size() - firstIndex,
                      opaque,
                      {source, picture, blended},
                      bounds});
}

const Box* DrawList::VisibleTexels(const std::shared_ptr<const Texture>& picture) {
    const std::vector<Bitmap>& layers = picture->Layers();
    const std::uint8_t* pixels =
        picture->GetKind() == Texture::Kind::Flat && !layers.empty() ? layers.front().Data() : nullptr;
    auto found = visibleTexels.find(picture.get());
    if (found != visibleTexels.end() && found->second.picture.lock() != picture) {
        visibleTexels.erase(found);
        found = visibleTexels.end();
    }
    // Pixels let go after the upload cannot have changed; new ones can.
    if (found != visibleTexels.end() && (!pixels || pixels == found->second.pixels))
        return &found->second.texels;
    if (!pixels)
        return nullptr;

    const Bitmap& bitmap = layers.front();
    Box texels{{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())}, {0, 0}};
    bool opaque = true;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint8_t alpha = pixels[(static_cast<std::size_t>(y) * bitmap.Width() + x) * 4 + 3];
            opaque = opaque && alpha == 255;
            if (alpha != 0) {
                const Vec2 texel{static_cast<float>(x), static_cast<float>(y)};
                texels = {glm::min(texels.min, texel), glm::max(texels.max, texel + 1.0f)};
            }
        }
    Visible& entry = visibleTexels[picture.get()];
    entry = {picture, pixels, texels, opaque};
    return &entry.texels;
}

Box DrawList::ShowingPart(const std::shared_ptr<const Texture>& picture, const Box& box, const Box& part) {
    const Box* visible = VisibleTexels(picture);
    if (!visible || IsEmpty(part))
        return part;
    if (IsEmpty(*visible))
        return {};
    const Vec2 texels(static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
    // How far filtering reaches round a sample, with the level of detail taken half a level above the true scale
    // whatever the driver's estimate or bias: of two levels blended, a texel of the coarser one averages 2^level
    // texels of the picture and is blended from up to a texel and a half away.
    float reach = kLinearReach;
    const float pixelsPerUnit = std::sqrt(std::abs(transform.Determinant()));
    const Vec2 shown = part.Size() * texels;
    const float texelsPerPixel =
        std::max(std::abs(shown.x / box.Size().x), std::abs(shown.y / box.Size().y)) / std::max(pixelsPerUnit, 1e-6f);
    if (picture->Options().mipmaps && texelsPerPixel > 0.5f) {
        const int level = std::clamp(static_cast<int>(std::floor(std::log2(texelsPerPixel) + 0.5f)) + 1, 0, 14);
        reach += std::exp2(static_cast<float>(level + 1));
    }
    Box reached = visible->Grown(reach);
    // A picture that repeats reads across its edges.
    for (int axis = 0; axis < 2; ++axis)
        if (picture->Options().repeat && (reached.min[axis] < 0 || reached.max[axis] > texels[axis])) {
            reached.min[axis] = -std::numeric_limits<float>::infinity();
            reached.max[axis] = std::numeric_limits<float>::infinity();
        }
    // To fractions from the bottom left, and within the part.
    const Box fractions{{reached.min.x / texels.x, 1 - reached.max.y / texels.y},
                        {reached.max.x / texels.x, 1 - reached.min.y / texels.y}};
    return {glm::max(part.min, fractions.min), glm::min(part.max, fractions.max)};
}

void DrawList::Triangulate(std::uint32_t first) {
    const auto count = static_cast<std::uint32_t>(working.size());
    if (count <= 4) {
        for (std::uint32_t i = 2; i < count; ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
        return;
    }
    // A fan of a polygon that a mask has rounded is all slivers from one corner, and a rasteriser shades the blocks
    // along every sliver again. Cutting off the corner with the shortest diagonal each time keeps them short.
    ring.resize(count);
    for (std::uint32_t i = 0; i < count; ++i)
        ring[i] = i;
    const auto span = [&](std::size_t at) {
        const Vec2 before = working[ring[(at + ring.size() - 1) % ring.size()]].position;
        const Vec2 after = working[ring[(at + 1) % ring.size()]].position;
        const Vec2 across = after - before;
        return across.x * across.x + across.y * across.y;
    };
    while (ring.size() > 3) {
        std::size_t best = 0;
        for (std::size_t at = 1; at < ring.size(); ++at)
            if (span(at) < span(best))
                best = at;
        indices.insert(indices.end(), {first + ring[(best + ring.size() - 1) % ring.size()], first + ring[best],
                                       first + ring[(best + 1) % ring.size()]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(best));
    }
    indices.insert(indices.end(), {first + ring[0], first + ring[1], first + ring[2]});
}

bool DrawList::OpaquePicture(const Texture* picture) const {
    const auto found = visibleTexels.find(picture);
    return found != visibleTexels.end() && !found->second.picture.expired() && found->second.opaque;
}

bool DrawList::OpaqueSource(std::span<const Point> polygon, Source source, const Texture* picture) const {
    if (source == Source::Solid)
        return true;
    if (source == Source::Picture)
        return OpaquePicture(picture);
    if (source != Source::Atlas ||
        !std::ranges::all_of(polygon, [&](const Point& point) { return point.uv == polygon.front().uv; }))
        return false;
    // A plain area of the atlas samples one spot, which blends the four texels round it.
    const Vec2 spot = polygon.front().uv * static_cast<float>(Atlas::kSidePixels) - 0.5f;
    const int x = static_cast<int>(std::floor(spot.x));
    const int y = static_cast<int>(std::floor(spot.y));
    if (x < 0 || y < 0 || x + 1 >= Atlas::kSidePixels || y + 1 >= Atlas::kSidePixels)
        return false;
    const auto full = [&](int column, int row) {
        return atlas.Pixels()[static_cast<std::size_t>(row) * Atlas::kSidePixels + column] == 255;
    };
    return full(x, y) && full(x + 1, y) && full(x, y + 1) && full(x + 1, y + 1);
}

void DrawList::CutByMasks() {
    for (const MaskEdge& edge : maskEdges) {
        const auto depth = [&edge](const Point& point) {
            return edge.normal.x * point.position.x + edge.normal.y * point.position.y - edge.offset;
        };
        if (std::ranges::all_of(working, [&](const Point& point) { return depth(point) >= 0; }))
            continue;
        scratch.clear();
        for (std::size_t i = 0; i < working.size(); ++i) {
            const Point& a = working[i];
            const Point& b = working[(i + 1) % working.size()];
            if (depth(a) >= 0)
                scratch.push_back(a);
            if ((depth(a) >= 0) != (depth(b) >= 0)) {
                const float t = depth(a) / (depth(a) - depth(b));
                scratch.push_back({a.position + (b.position - a.position) * t,
                                   a.uv + (b.uv - a.uv) * t,
                                   Lerp(a.color, b.color, t),
                                   {Lerp(a.along[0], b.along[0], t), Lerp(a.along[1], b.along[1], t),
                                    Lerp(a.along[2], b.along[2], t)}});
            }
        }
        working.swap(scratch);
    }
}

} // namespace fc::ui
