#pragma once

#include "engine/render/texture/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

struct _cairo;

namespace fc {

/// Smooth vector drawing for textures, in pixels from the top left. Shapes are added to a path, which Fill or Stroke
/// paints and clears:
///
///     Painter p(128, 128, kWall);
///     p.SetColor(kGlass).RoundedRect(16, 16, 96, 80, 4).Fill();
class Painter {
public:
    struct Stop {
        float at; ///< 0..1 along the gradient.
        Color color;
    };
    enum class Align { Left, Centre, Right };

    Painter(int width, int height, Color background = {0, 0, 0, 0});

    Painter& SetColor(Color color);
    Painter& SetLinearGradient(Vec2 from, Vec2 to, const std::vector<Stop>& stops);
    Painter& SetRadialGradient(Vec2 centre, float radius, const std::vector<Stop>& stops);
    /// While on, paint replaces what is there, alpha included, instead of covering it.
    Painter& SetReplace(bool replace);

    Painter& Rect(float x, float y, float width, float height);
    Painter& RoundedRect(float x, float y, float width, float height, float radius);
    Painter& Circle(Vec2 centre, float radius);
    Painter& Ellipse(Vec2 centre, Vec2 radii);
    /// Clockwise from three o'clock.
    Painter& Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    Painter& Line(Vec2 from, Vec2 to);
    Painter& Polygon(const std::vector<Vec2>& corners);
    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// The outlines of a line of Latin or Cyrillic text, centred vertically on `at`, narrowed to `maxWidth` if set.
    Painter& Text(const std::string& text, Vec2 at, float size, Align align = Align::Centre, bool bold = true,
                  float maxWidth = 0);

    Painter& Fill();
    Painter& Stroke(float width, bool roundEnds = false);
    Painter& Draw(const Bitmap& picture, float x, float y, float width, float height);

    Painter& Push();
    Painter& Pop();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float degrees);
    Painter& Scale(Vec2 factors);

    Bitmap ToBitmap() const;
    /// For whatever else cairo can do.
    _cairo* Cairo() { return cairo.get(); }

private:
    std::unique_ptr<_cairo, void (*)(_cairo*)> cairo;
};

} // namespace fc
