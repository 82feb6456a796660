/*
 * Draws shapes, text and pictures with Cairo and hands the result over as a Bitmap. Shape methods
 * only add to the current path; Fill or Stroke then paints that path with the current colour or
 * gradient and clears it. Push and Pop save and restore colour, operator, font and transform but
 * not the path, so a shape built between them can be painted afterwards. Draw and ToBitmap convert
 * between Bitmap's straight alpha and Cairo's premultiplied words.
 */
#include "engine/render/texture/Painter.h"

#include <cairo.h>

namespace fc {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface MakeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// Cairo keeps a pixel as one word of premultiplied alpha, red, green and blue.
std::uint32_t* Words(cairo_surface_t* surface) {
    // Finishes pending drawing, so that the memory read next is up to date.
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

void UseGradient(cairo_t* cairo, cairo_pattern_t* pattern, const std::vector<Painter::Stop>& stops) {
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    cairo_set_source(cairo, pattern);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

} // namespace

// The context keeps the surface alive by its own reference after the temporary pointer lets go.
Painter::Painter(int width, int height, Color background)
    : cairo(cairo_create(MakeSurface(width, height).get()), cairo_destroy) {
    SetColor(background);
    cairo_paint(Cairo());
    SetColor(kWhite);
}

Painter& Painter::SetColor(Color color) {
    cairo_set_source_rgba(Cairo(), color.r, color.g, color.b, color.a);
    return *this;
}

Painter& Painter::SetLinearGradient(Vec2 from, Vec2 to, const std::vector<Stop>& stops) {
    UseGradient(Cairo(), cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
    return *this;
}

Painter& Painter::SetRadialGradient(Vec2 centre, float radius, const std::vector<Stop>& stops) {
    UseGradient(Cairo(), cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
    return *this;
}

// Replacing writes the source's alpha as well, so filling with a clear colour erases. It lasts
// until the next call or until a Pop restores the earlier mode.
Painter& Painter::SetReplace(bool replace) {
    cairo_set_operator(Cairo(), replace ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
    return *this;
}

Painter& Painter::Rect(float x, float y, float width, float height) {
    cairo_rectangle(Cairo(), x, y, width, height);
    return *this;
}

Painter& Painter::RoundedRect(float x, float y, float width, float height, float radius) {
    // Limits the radius so that opposite corners cannot overlap: 100 by 40 with radius 30 gets 20.
    const float r = std::min({radius, width / 2, height / 2});
    // With y pointing down, angles grow clockwise, so quarter turns from 0 degrees meet the bottom
    // right corner first, then bottom left, top left and top right. Cairo joins one arc to the
    // next with a line, which draws the straight sides.
    const Vec2 centres[] = {
        {x + width - r, y + height - r}, {x + r, y + height - r}, {x + r, y + r}, {x + width - r, y + r}};
    cairo_new_sub_path(Cairo());
    for (int corner = 0; corner < 4; ++corner)
        cairo_arc(Cairo(), centres[corner].x, centres[corner].y, r, corner * kPi / 2, (corner + 1) * kPi / 2);
    cairo_close_path(Cairo());
    return *this;
}

Painter& Painter::Circle(Vec2 centre, float radius) {
    return Arc(centre, radius, 0, 360);
}

Painter& Painter::Ellipse(Vec2 centre, Vec2 radii) {
    // A scale of 0 cannot be inverted and would put the whole Cairo context into an error state.
    if (radii.x <= 0 || radii.y <= 0)
        return *this;
    // Path points are transformed as they are added, so the ellipse outlives Pop, and a later
    // Stroke has an even width instead of a stretched one.
    return Push().Translate(centre).Scale(radii).Circle({0, 0}, 1).Pop();
}

Painter& Painter::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // Without a new sub-path, Cairo would draw a line from the current point to the arc's start.
    cairo_new_sub_path(Cairo());
    cairo_arc(Cairo(), centre.x, centre.y, radius, fromDegrees * kDegToRad, toDegrees * kDegToRad);
    return *this;
}

Painter& Painter::Line(Vec2 from, Vec2 to) {
    return MoveTo(from).LineTo(to);
}

// After a new sub-path there is no current point, so the first LineTo acts as a MoveTo.
Painter& Painter::Polygon(const std::vector<Vec2>& corners) {
    cairo_new_sub_path(Cairo());
    for (Vec2 corner : corners)
        LineTo(corner);
    cairo_close_path(Cairo());
    return *this;
}

Painter& Painter::MoveTo(Vec2 point) {
    cairo_move_to(Cairo(), point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    cairo_line_to(Cairo(), point.x, point.y);
    return *this;
}

Painter& Painter::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    cairo_curve_to(Cairo(), control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    return *this;
}

// Adds the outlines of the letters to the path, so nothing shows until Fill or Stroke. `at` is the
// middle of the capitals' height, and the left end, centre or right end of the line by `align`.
Painter& Painter::Text(const std::string& text, Vec2 at, float size, Align align, bool bold, float maxWidth) {
    constexpr float kCapHeight = 0.71f;
    Push();
    cairo_select_font_face(Cairo(), "Roboto", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(Cairo(), size);
    cairo_text_extents_t extents;
    cairo_text_extents(Cairo(), text.c_str(), &extents);
    const auto width = static_cast<float>(extents.x_advance);
    const float shift = align == Align::Left ? 0 : (align == Align::Centre ? width / 2 : width);
    // Squeezes only the width: text 200 wide with a maxWidth of 150 is scaled by 0.75. The shift
    // is applied inside this scale, so a centred line moves by 75, half its squeezed width.
    Translate(at).Scale({maxWidth > 0 && width > maxWidth ? maxWidth / width : 1, 1});
    // The baseline goes half a capital's height below `at`: 7.1 for size 20.
    MoveTo({-shift, size * kCapHeight / 2});
    cairo_text_path(Cairo(), text.c_str());
    return Pop();
}

Painter& Painter::Fill() {
    cairo_fill(Cairo());
    return *this;
}

Painter& Painter::Stroke(float width, bool roundEnds) {
    cairo_set_line_width(Cairo(), width);
    cairo_set_line_cap(Cairo(), roundEnds ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(Cairo(), roundEnds ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(Cairo());
    return *this;
}

Painter& Painter::Draw(const Bitmap& picture, float x, float y, float width, float height) {
    if (picture.Empty() || width == 0 || height == 0)
        return *this;
    const Surface surface = MakeSurface(picture.Width(), picture.Height());
    std::uint32_t* words = Words(surface.get());
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
        const std::uint8_t* pixel = picture.Data() + 4 * i;
        const std::uint32_t alpha = pixel[3];
        // Cairo expects colours already multiplied by alpha: red 200 at alpha 128 is stored as
        // 100. Rows of this format have no padding, so one index runs through the whole picture.
        words[i] = alpha << 24 | pixel[0] * alpha / 255 << 16 | pixel[1] * alpha / 255 << 8 | pixel[2] * alpha / 255;
    }
    // Tells Cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    // The scale maps picture pixels to the wanted size, so 64 pixels drawn 128 wide are scaled by
    // 2. Pop then brings back the former colour along with the transform.
    Push().Translate({x, y}).Scale(Vec2{width, height} / Vec2{picture.Width(), picture.Height()});
    cairo_set_source_surface(Cairo(), surface.get(), 0, 0);
    cairo_paint(Cairo());
    return Pop();
}

// Needs a matching Pop; calls may be nested.
Painter& Painter::Push() {
    cairo_save(Cairo());
    return *this;
}

Painter& Painter::Pop() {
    cairo_restore(Cairo());
    return *this;
}

// Transforms add up, and a later one works in the space that the earlier ones made: Translate then
// Scale leaves the offset unscaled.
Painter& Painter::Translate(Vec2 offset) {
    cairo_translate(Cairo(), offset.x, offset.y);
    return *this;
}

Painter& Painter::Rotate(float degrees) {
    cairo_rotate(Cairo(), degrees * kDegToRad);
    return *this;
}

Painter& Painter::Scale(Vec2 factors) {
    cairo_scale(Cairo(), factors.x, factors.y);
    return *this;
}

Bitmap Painter::ToBitmap() const {
    // The context still owns this surface, so it must not be destroyed here.
    cairo_surface_t* surface = cairo_get_target(cairo.get());
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const std::uint32_t* words = Words(surface);
    for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) {
        const std::uint32_t alpha = words[i] >> 24;
        std::uint8_t* pixel = bitmap.Data() + 4 * i;
        // Divides alpha out again, rounding to nearest: the 100 stored at alpha 128 comes back as
        // 199, not quite the 200 it was. Fully clear pixels skip the division by zero and keep the
        // zeros that Bitmap starts with.
        for (int channel = 0; channel < 3 && alpha > 0; ++channel)
            pixel[channel] =
                static_cast<std::uint8_t>(((words[i] >> (16 - 8 * channel) & 0xFF) * 255 + alpha / 2) / alpha);
        pixel[3] = static_cast<std::uint8_t>(alpha);
    }
    return bitmap;
}

} // namespace fc
