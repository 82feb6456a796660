/*
 * Paints the prize car as a bitmap of 400 by 220 with plain vector shapes. The painter lays each
 * shape over the earlier ones, so the order runs from the back to the front: light and shadow,
 * body, glass and lamps, arches, wheels. All coordinates are fixed numbers in that space, with y
 * growing downwards and the car facing right, so a change of size means moving the shapes too.
 */
#include "content/screens/menus/PrizeCarArt.h"

#include "engine/render/texture/Painter.h"

namespace fc::content {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 220;
// The height of the middle of the light pool, not of the tyres' lowest point, which is 160 + 30 =
// 190.
constexpr float kGround = 176;
constexpr Vec2 kRearWheel{104, 160};
constexpr Vec2 kFrontWheel{300, 160};
constexpr float kWheelRadius = 30;
constexpr Color kTyre = Color::Hex(0x141722);

void PaintWheel(Painter& p, Vec2 hub) {
    p.SetColor(kTyre).Circle(hub, kWheelRadius).Fill();
    p.SetRadialGradient(hub, 20, {{0, Color::Hex(0xF2F5FA)}, {0.8f, Color::Hex(0xA9B0C2)}, {1, Color::Hex(0x6A7186)}});
    p.Circle(hub, 19).Fill();
    p.SetColor(Color::Hex(0x2A2F3F));
    for (int spoke = 0; spoke < 5; ++spoke) {
        // Moves the origin to the hub and turns by 72 degrees a spoke, which makes a full circle
        // in five. Push and Pop bring the old transform back, as the turns would otherwise add up.
        p.Push().Translate(hub).Rotate(static_cast<float>(spoke) * 72.0f);
        p.Polygon({{-3, -4}, {3, -4}, {5, -17}, {-5, -17}}).Fill();
        p.Pop();
    }
    // The cap has a radius of 5 and covers the inner ends of the spokes, which begin 4 from the
    // hub.
    p.SetColor(Color::Hex(0xD8DDE8)).Circle(hub, 5).Fill();
}

} // namespace

Bitmap PaintPrizeCar() {
    Painter p(kWidth, kHeight);
    // The pool of light it stands in, and its shadow.
    p.SetRadialGradient({kWidth / 2.0f, kGround}, 190,
                        {{0, Color::Hex(0xFFD45C, 0.55f)}, {0.5f, Color::Hex(0xFFB020, 0.18f)}, {1, kClear}});
    p.Ellipse({kWidth / 2.0f, kGround}, {190, 36}).Fill();
    p.SetColor(kBlack.WithAlpha(0.45f)).Ellipse({kWidth / 2.0f, kGround + 2}, {170, 10}).Fill();

    // The body: a long bonnet, a low roof and a short tail.
    p.SetLinearGradient({0, 80}, {0, 168},
                        {{0, Color::Hex(0xFF6A4A)}, {0.45f, Color::Hex(0xE8261E)}, {1, Color::Hex(0x8E0F18)}});
    p.MoveTo({34, 160}).LineTo({30, 130}).CurveTo({32, 118}, {44, 112}, {66, 108});
    p.LineTo({132, 100}).CurveTo({156, 78}, {184, 70}, {214, 70});
    p.CurveTo({240, 70}, {258, 80}, {284, 100}).LineTo({346, 110});
    p.CurveTo({362, 113}, {372, 122}, {374, 136}).LineTo({372, 158}).CurveTo({370, 163}, {364, 164}, {356, 164});
    p.LineTo({42, 164}).Fill();

    // Glass, a shoulder line catching the light, and the lamps.
    p.SetLinearGradient({0, 74}, {0, 102}, {{0, Color::Hex(0x4A5A8C)}, {1, Color::Hex(0x1A2040)}});
    // The panes end at 206 and begin again at 214, and the body showing through the 8 between them
    // is the door pillar.
    p.MoveTo({142, 100}).CurveTo({162, 82}, {184, 76}, {206, 76}).LineTo({206, 100}).Fill();
    p.MoveTo({214, 76}).CurveTo({236, 76}, {252, 86}, {270, 100}).LineTo({214, 100}).Fill();
    p.SetColor(kWhite.WithAlpha(0.45f)).MoveTo({70, 114}).LineTo({340, 116}).Stroke(2.5f, true);
    p.SetColor(Color::Hex(0xFFF3C4)).Polygon({{352, 116}, {370, 124}, {368, 130}, {350, 124}}).Fill();
    p.SetColor(Color::Hex(0xFF2F3A)).RoundedRect(30, 122, 10, 10, 3).Fill();
    // A dark strip along the sill; the arches are painted after it and cover it at the wheels.
    p.SetColor(kBlack.WithAlpha(0.35f)).Rect(60, 150, 300, 6).Fill();

    // Arches cut into the body, then the wheels.
    for (const Vec2& hub : {kRearWheel, kFrontWheel}) {
        // A radius of 35 under a tyre of 30 leaves a dark ring of 5 around the wheel.
        p.SetColor(Color::Hex(0x0B0D14)).Circle(hub, kWheelRadius + 5).Fill();
        PaintWheel(p, hub);
    }
    return p.ToBitmap();
}

} // namespace fc::content
