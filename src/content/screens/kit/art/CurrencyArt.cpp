/*
 * Paints the two currency pictures as vector art on a transparent-edged square. Both start from
 * CenteredPainter, so their coordinates run from -50 to 50 with y pointing down, whatever the
 * pixel size. Layers go from back to front, and the small shifts between them make the rims and
 * shadows.
 */
#include "content/screens/kit/art/CurrencyArt.h"

#include "engine/render/texture/Painter.h"

namespace fc::content::kit {
namespace {

constexpr int kPixels = 256;
/// Both are drawn in a square of this side round the origin.
constexpr float kUnits = 100;

// Each unit covers 256 / 100 = 2.56 pixels, and the origin lands on pixel 128, 128. The
// translation comes first so that it is counted in pixels.
Painter CenteredPainter() {
    Painter painter(kPixels, kPixels);
    painter.Translate(Vec2{kPixels / 2.0f}).Scale(Vec2{kPixels / kUnits});
    return painter;
}

std::vector<Vec2> Star(Vec2 center, float radius) {
    constexpr int kCorners = 10;
    std::vector<Vec2> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = static_cast<float>(i) * kTwoPi / kCorners;
        // Even corners lie on the full radius and odd ones at 0.48 of it, 36 degrees apart: a
        // radius of 26 gives notches at 12.48. The minus sign points the first tip upwards.
        corners.push_back(center + Vec2{std::sin(angle), -std::cos(angle)} * radius * (i % 2 == 0 ? 1 : 0.48f));
    }
    return corners;
}

void PaintNote(Painter& p, Color light, Color dark) {
    const Color ink = Color::Hex(0x0E6B3A);
    // The dark base shows 2 units at the top and sides of the face and 4 at the bottom, which
    // reads as thickness.
    p.SetColor(Color::Hex(0x0A4427)).RoundedRect(-45, -26, 90, 54, 8).Fill();
    p.SetLinearGradient({0, -24}, {0, 24}, {{0, light}, {1, dark}}).RoundedRect(-43, -24, 86, 48, 6).Fill();
    p.SetColor(ink.WithAlpha(0.55f)).RoundedRect(-37, -18, 74, 36, 4).Stroke(2.5f);
    p.SetColor(ink).Circle({0, 0}, 17).Fill().Circle({-27, 0}, 3.5f).Fill().Circle({27, 0}, 3.5f).Fill();
    p.SetColor(Color::Hex(0xE4FFE9)).Text("$", {0, 0}, 30).Fill();
}

} // namespace

Bitmap PaintBanknotes() {
    Painter p = CenteredPainter();
    p.Push().Translate({0, -8}).Rotate(-18);
    PaintNote(p, Color::Hex(0x46C474), Color::Hex(0x2A9A58));
    // Pop returns to the centred origin, so the front note does not inherit the tilt of the back
    // one.
    p.Pop().Translate({0, 9}).Rotate(-5);
    PaintNote(p, Color::Hex(0x9CF5AC), Color::Hex(0x44CC76));
    return p.ToBitmap();
}

Bitmap PaintCoin() {
    Painter p = CenteredPainter();
    // Sits 5 units lower than the face of the same radius, so a dark crescent remains below as the
    // coin's edge.
    p.SetColor(Color::Hex(0x9C5A00)).Circle({0, 3}, 44).Fill();
    p.SetLinearGradient({-25, -40}, {25, 40},
                        {{0, Color::Hex(0xFFF3A6)}, {0.5f, Color::Hex(0xFFCB26)}, {1, Color::Hex(0xF09A00)}});
    p.Circle({0, -2}, 44).Fill();
    // Runs from dark to light, against the face's light to dark, so the inner disc looks sunken.
    p.SetLinearGradient({-20, -32}, {20, 32}, {{0, Color::Hex(0xDE8C00)}, {1, Color::Hex(0xFFBE1E)}});
    p.Circle({0, -2}, 34).Fill();
    p.SetColor(Color::Hex(0xA86200)).Polygon(Star({0.5f, 2}, 26)).Fill();
    p.SetLinearGradient({0, -26}, {0, 20}, {{0, Color::Hex(0xFFFCE0)}, {1, Color::Hex(0xFFE36B)}});
    p.Polygon(Star({0, -1}, 26)).Fill();
    return p.ToBitmap();
}

} // namespace fc::content::kit
