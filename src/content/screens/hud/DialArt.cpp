/*
 * Paints the faces and the needle of the HUD's dials as square bitmaps of one size around one
 * centre, so a needle laid over a face turns about the middle of it. Along turns an angle into a
 * point, Band joins such points into a thick arc, and the faces are built from those bands.
 */
#include "content/screens/hud/DialArt.h"

#include "content/screens/kit/Theme.h"
#include "engine/render/texture/Painter.h"

namespace fc::content {
namespace {

constexpr int kPixels = 512;
constexpr Vec2 kCentre{kPixels / 2.0f};

/// The point at that angle and radius, in the painter's pixels (y down).
Vec2 Along(float degrees, float radius) {
    // Both components are negated because y points down and angles run anticlockwise: 0 degrees at
    // radius 200 gives (256, 56), straight up, and 90 gives (56, 256), on the left.
    const float radians = degrees * kDegToRad;
    return kCentre + Vec2{-std::sin(radians), -std::cos(radians)} * radius;
}

// Draws the arc as 48 straight pieces. It works in either direction, so a negative sweep simply
// runs clockwise.
void Band(Painter& p, float from, float to, float radius, float width) {
    constexpr int kSteps = 48;
    p.MoveTo(Along(from, radius));
    for (int i = 1; i <= kSteps; ++i)
        p.LineTo(Along(from + (to - from) * static_cast<float>(i) / kSteps, radius));
    p.Stroke(width, true);
}

} // namespace

Bitmap PaintDialFace(Color accent, float sweep, bool redline) {
    Painter p(kPixels, kPixels);
    p.SetRadialGradient(
        kCentre, 250,
        {{0, Color::Hex(0x1C2440, 0.92f)}, {0.8f, Color::Hex(0x0E1326, 0.9f)}, {1, Color::Hex(0x070A14, 0.9f)}});
    p.Circle(kCentre, 250).Fill();
    p.SetColor(kWhite.WithAlpha(0.1f)).Circle(kCentre, 244).Stroke(4);
    p.SetColor(accent.WithAlpha(0.9f));
    Band(p, kRevStartAngle, kRevStartAngle + sweep, 226, 10);
    if (redline) {
        p.SetColor(kit::kBad);
        // With a start of 105 and a sweep of -210, the red part runs from -75.6 to -105 degrees.
        // It is wider than the accent band and painted after it, so it covers that stretch.
        Band(p, kRevStartAngle + sweep * 0.86f, kRevStartAngle + sweep, 226, 16);
    }
    p.SetColor(kWhite.WithAlpha(0.05f)).Circle(kCentre, 120).Fill();
    return p.ToBitmap();
}

Bitmap PaintGaugeFace(Color low, Color high) {
    Painter p(kPixels, kPixels);
    p.SetRadialGradient(kCentre, 250, {{0, Color::Hex(0x1C2440, 0.92f)}, {1, Color::Hex(0x0A0E1C, 0.9f)}});
    p.Circle(kCentre, 250).Fill();
    p.SetColor(kWhite.WithAlpha(0.12f)).Circle(kCentre, 244).Stroke(5);
    constexpr int kParts = 6;
    for (int i = 0; i < kParts; ++i) {
        const float t = static_cast<float>(i) / kParts;
        const float from = kGaugeStartAngle + kGaugeSweep * t + 2;
        const float to = kGaugeStartAngle + kGaugeSweep * (t + 1.0f / kParts) - 2;
        // The colour is taken at the middle of each part, so the first is 1/12 of the way from low
        // to high and the last 11/12.
        p.SetColor(Lerp(low, high, t + 0.5f / kParts));
        Band(p, from, to, 200, 34);
    }
    return p.ToBitmap();
}

Bitmap PaintNeedle(Color color) {
    Painter p(kPixels, kPixels);
    p.SetColor(color).Polygon({kCentre + Vec2{-9, 0}, kCentre + Vec2{-2.5f, -218}, kCentre + Vec2{2.5f, -218},
                               kCentre + Vec2{9, 0}, kCentre + Vec2{0, 34}});
    p.Fill();
    // The hub goes on after the blade and hides its broad base.
    p.SetColor(Color::Hex(0x262D45)).Circle(kCentre, 26).Fill();
    p.SetColor(color).Circle(kCentre, 12).Fill();
    return p.ToBitmap();
}

} // namespace fc::content
