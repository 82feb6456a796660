/*
 * Paints the small pictures for the settings with cairo, through Painter: a flag for a language
 * and a sketch of a steering layout. The two public functions size the bitmap, set the scale and
 * draw the card, and leave the motif to the helpers above them. The helpers draw in the unscaled
 * units of the header, with y growing downwards. Later shapes cover earlier ones, so the order of
 * painting matters.
 */
#include "content/screens/menus/SettingsArt.h"

#include "engine/core/Math.h"
#include "engine/render/texture/Painter.h"

#include <cairo.h>

#include <cmath>
#include <vector>

namespace fc::content {
namespace {

// Painted at twice the size that they are shown at, so that they stay crisp on a large screen.
constexpr float kScale = 2;
// A flag of 150 by 100 units becomes a bitmap of 300 by 200 pixels. Being floats, these keep
// divisions such as kH / 3 from rounding down.
constexpr float kW = kFlagWidth, kH = kFlagHeight;

// Walks round a five-pointed star in steps of 36 degrees, beginning with the tip that points
// straight up. A positive turn is clockwise, since y grows downwards.
std::vector<Vec2> StarCorners(Vec2 centre, float reach, float turnDegrees = 0) {
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = (corner * 36 - 90 + turnDegrees) * kDegToRad;
        // Even corners are tips, odd ones the notches between. The ratio 0.382 is that of a
        // regular star, whose edges line up from tip to tip.
        const float radius = corner % 2 == 0 ? reach : reach * 0.382f;
        corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return corners;
}

// Divides the flag evenly: three vertical colours start at x 0, 50 and 100. A colour listed twice
// gives a stripe of double width.
void Bands(Painter& p, std::initializer_list<Color> colors, bool vertical) {
    const float count = static_cast<float>(colors.size());
    float at = 0;
    // The extra half unit hides the seam where two smoothed edges would meet. The next stripe
    // covers it, and the clip set by PaintLanguageFlag cuts off what the last stripe has too much.
    for (const Color color : colors) {
        if (vertical)
            p.SetColor(color).Rect(at * kW / count, 0, kW / count + 0.5f, kH).Fill();
        else
            p.SetColor(color).Rect(0, at * kH / count, kW, kH / count + 0.5f).Fill();
        ++at;
    }
}

// Built from the back to the front: the white diagonals, the thinner red ones on them, then the
// upright cross in the same way. Another order would let the diagonals run over the cross.
void UnionFlag(Painter& p) {
    const Color blue = Color::Hex(0x012169), red = Color::Hex(0xC8102E);
    p.SetColor(blue).Rect(0, 0, kW, kH).Fill();
    p.SetColor(kWhite).Line({0, 0}, {kW, kH}).Line({kW, 0}, {0, kH}).Stroke(kH * 0.2f);
    p.SetColor(red).Line({0, 0}, {kW, kH}).Line({kW, 0}, {0, kH}).Stroke(kH * 0.067f);
    // The white arms are a third of the height wide, x 58.3 to 91.7, and the red ones a fifth, x
    // 65 to 85, which leaves a white border of 6.7 on both sides.
    p.SetColor(kWhite).Rect(kW / 2 - kH / 6, 0, kH / 3, kH).Rect(0, kH / 3, kW, kH / 3).Fill();
    p.SetColor(red).Rect(kW / 2 - kH / 10, 0, kH / 5, kH).Rect(0, kH * 0.4f, kW, kH / 5).Fill();
}

void PortugueseFlag(Painter& p) {
    p.SetColor(Color::Hex(0x006600)).Rect(0, 0, kW * 0.4f, kH).Fill();
    p.SetColor(Color::Hex(0xFF0000)).Rect(kW * 0.4f, 0, kW * 0.6f, kH).Fill();
    // The emblem sits on the seam between the two fields, at (60, 50).
    const Vec2 centre{kW * 0.4f, kH / 2};
    p.SetColor(Color::Hex(0xFFE900)).Circle(centre, kH * 0.26f).Stroke(kH * 0.06f);
    p.SetColor(Color::Hex(0xFFE900)).Line(centre - Vec2{kH * 0.26f, 0}, centre + Vec2{kH * 0.26f, 0}).Stroke(3);
    p.SetColor(kWhite).RoundedRect(centre.x - kH * 0.11f, centre.y - kH * 0.13f, kH * 0.22f, kH * 0.26f, 6).Fill();
    p.SetColor(Color::Hex(0xFF0000))
        .RoundedRect(centre.x - kH * 0.08f, centre.y - kH * 0.1f, kH * 0.16f, kH * 0.2f, 4)
        .Fill();
    p.SetColor(Color::Hex(0x003399)).Circle(centre, kH * 0.04f).Fill();
}

void TurkishFlag(Painter& p) {
    const Color red = Color::Hex(0xE30A17);
    p.SetColor(red).Rect(0, 0, kW, kH).Fill();
    // The crescent is a white circle with a smaller red one over it, set 4.5 to the right. White
    // spans x 29 to 79 and red 38.5 to 78.5, so 9.5 of white is left at the left side and only 0.5
    // at the right.
    p.SetColor(kWhite).Circle({kW * 0.36f, kH / 2}, kH * 0.25f).Fill();
    p.SetColor(red).Circle({kW * 0.39f, kH / 2}, kH * 0.2f).Fill();
    // The turn of -18 degrees brings the ninth corner to 8 * 36 - 90 - 18 = 180 degrees, so one
    // tip points left, into the crescent.
    p.SetColor(kWhite).Polygon(StarCorners({kW * 0.56f, kH / 2}, kH * 0.125f, -18)).Fill();
}

void ChineseFlag(Painter& p) {
    p.SetColor(Color::Hex(0xEE1C25)).Rect(0, 0, kW, kH).Fill();
    const Color yellow = Color::Hex(0xFFFF00);
    // Positions are counted on a grid of 5 units, so the large star is centred at (25, 25) with a
    // reach of 15.
    const float unit = kH / 20;
    p.SetColor(yellow).Polygon(StarCorners({5 * unit, 5 * unit}, 3 * unit)).Fill();
    const Vec2 small[] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
    for (const Vec2& at : small) {
        // Turns a tip of the small star to the centre of the large one. The 90 cancels the -90 in
        // StarCorners: for (10, 2) the direction is about 149 degrees, the turn 239, and the first
        // corner lands at 149 again.
        const float towards = std::atan2(5 - at.y, 5 - at.x) / kDegToRad + 90;
        p.SetColor(yellow).Polygon(StarCorners(at * unit, unit, towards)).Fill();
    }
}

void KoreanFlag(Painter& p) {
    p.SetColor(kWhite).Rect(0, 0, kW, kH).Fill();
    const Vec2 centre{kW / 2, kH / 2};
    const float radius = kH / 4;
    const Color red = Color::Hex(0xCD2E3A), blue = Color::Hex(0x0047A0);
    // The circle is tilted along the flag's diagonal.
    const float tilt = std::atan2(kH, kW) / kDegToRad;
    // Inside this Push the long axis of the circle is the x axis, so the halves below need no
    // angles of their own.
    p.Push().Translate(centre).Rotate(tilt);
    p.SetColor(blue).Circle({0, 0}, radius).Fill();
    p.SetColor(red).Arc({0, 0}, radius, 180, 360).Fill();
    // The two half-size circles bend the straight border into a wave: red dips into the blue half
    // at one end, blue rises into the red at the other. They must come after the half disc.
    p.SetColor(red).Circle({-radius / 2, 0}, radius / 2).Fill();
    p.SetColor(blue).Circle({radius / 2, 0}, radius / 2).Fill();
    p.Pop();
    // The four trigrams, three bars each, some of them broken.
    const bool broken[4][3] = {{false, false, false}, {false, true, false}, {true, false, true}, {true, true, true}};
    // Directions from the centre, in the order of the rows of broken: upper left, upper right,
    // lower left, lower right. The tilt is about 33.7 degrees, so they follow the diagonals.
    const float corners[4] = {180 + tilt, -tilt, 180 - tilt, tilt};
    for (int trigram = 0; trigram < 4; ++trigram) {
        const float angle = corners[trigram] * kDegToRad;
        const Vec2 along{std::cos(angle), std::sin(angle)};
        const Vec2 at = centre + along * (kH * 0.39f);
        // The extra quarter turn lays the bars across the line to the centre, with the first bar
        // outermost.
        p.Push().Translate(at).Rotate(corners[trigram] + 90);
        for (int bar = 0; bar < 3; ++bar) {
            // The bars sit at -5.5, 0 and 5.5 and are 5 thick, which leaves half a unit between
            // them. A broken bar has a gap of 2.55 in its middle.
            const float y = (bar - 1) * kH * 0.055f;
            const float half = kH * 0.085f;
            p.SetColor(kBlack);
            if (broken[trigram][bar])
                p.Rect(-half, y - 2.5f, half * 0.85f, 5).Rect(half * 0.15f, y - 2.5f, half * 0.85f, 5).Fill();
            else
                p.Rect(-half, y - 2.5f, 2 * half, 5).Fill();
        }
        p.Pop();
    }
}

// There is no default case, so a language added to the enum needs its own case here; without one
// its card gets just the edge.
void PaintFlag(Painter& p, SuportedLanguages language) {
    using enum SuportedLanguages;
    switch (language) {
        case EN: return UnionFlag(p);
        case FR: return Bands(p, {Color::Hex(0x0055A4), kWhite, Color::Hex(0xEF4135)}, true);
        // Yellow is given twice, so the four equal bands read as 25, 50 and 25 units.
        case ES:
            Bands(p, {Color::Hex(0xAA151B), Color::Hex(0xF1BF00), Color::Hex(0xF1BF00), Color::Hex(0xAA151B)}, false);
            return;
        case DE: return Bands(p, {Color::Hex(0x161616), Color::Hex(0xDD0000), Color::Hex(0xFFCE00)}, false);
        case IT: return Bands(p, {Color::Hex(0x009246), kWhite, Color::Hex(0xCE2B37)}, true);
        case PT: return PortugueseFlag(p);
        case RU: return Bands(p, {kWhite, Color::Hex(0x0039A6), Color::Hex(0xD52B1E)}, false);
        case TR: return TurkishFlag(p);
        case CN: return ChineseFlag(p);
        case KR: return KoreanFlag(p);
    }
}

void SteeringWheel(Painter& p, Vec2 centre, float radius, Color color) {
    p.SetColor(color).Circle(centre, radius).Stroke(radius * 0.28f);
    p.SetColor(color).Circle(centre, radius * 0.28f).Fill();
    // The spokes point right, left and down.
    for (const float degrees : {0.f, 180.f, 90.f}) {
        const float angle = degrees * kDegToRad;
        p.SetColor(color).Line(centre, centre + Vec2{std::cos(angle), std::sin(angle)} * radius).Stroke(radius * 0.22f);
    }
}

void TurnArrows(Painter& p, Vec2 centre, float size, Color color) {
    for (const float side : {-1.f, 1.f}) {
        // With a size of 30 the tips lie 39 from the centre and the bases 4.5, so the two arrows
        // stay 9 apart.
        const Vec2 tip = centre + Vec2{side * size * 1.3f, 0};
        const Vec2 back = centre + Vec2{side * size * 0.15f, 0};
        p.SetColor(color).Polygon({tip, back + Vec2{0, -size * 0.85f}, back + Vec2{0, size * 0.85f}}).Fill();
    }
}

void TiltedPhone(Painter& p, Vec2 centre, float size, Color color) {
    p.Push().Translate(centre).Rotate(-18);
    p.SetColor(color).RoundedRect(-size * 0.45f, -size * 0.8f, size * 0.9f, size * 1.6f, size * 0.16f).Stroke(5);
    p.SetColor(color).Circle({0, size * 0.6f}, size * 0.07f).Fill();
    p.Pop();
    // Drawn after Pop, so these arcs stay upright while the phone leans. They mirror each other
    // about 270 degrees, straight up, and their radius clears the phone's corners.
    p.SetColor(color.WithAlpha(0.7f)).Arc(centre, size * 1.15f, 200, 250).Stroke(4, true);
    p.SetColor(color.WithAlpha(0.7f)).Arc(centre, size * 1.15f, 290, 340).Stroke(4, true);
}

} // namespace

Bitmap PaintLanguageFlag(SuportedLanguages language) {
    Painter p(static_cast<int>(kW * kScale), static_cast<int>(kH * kScale));
    p.Scale(Vec2{kScale});
    // Everything is cut to a rounded card.
    p.RoundedRect(0, 0, kW, kH, 10);
    // The clip takes the path just built and empties it, so PaintFlag starts with a fresh one. It
    // stays in force to the end, which also trims the outer half of the edge stroke below.
    cairo_clip(p.Cairo());
    PaintFlag(p, language);
    // A faint edge keeps a white flag apart from a light panel.
    p.SetColor(kBlack.WithAlpha(0.25f)).RoundedRect(0, 0, kW, kH, 10).Stroke(3);
    return p.ToBitmap();
}

Bitmap PaintSteeringLayout(InputOptions layout) {
    constexpr float w = kLayoutWidth, h = kLayoutHeight;
    Painter p(static_cast<int>(w * kScale), static_cast<int>(h * kScale));
    p.Scale(Vec2{kScale});
    p.SetColor(Color::Hex(0x0B0F1C)).RoundedRect(3, 3, w - 6, h - 6, 14).Fill();
    p.SetColor(kWhite.WithAlpha(0.25f)).RoundedRect(3, 3, w - 6, h - 6, 14).Stroke(3);
    // Keyboard counts as steering on the right here. It has no steering motif, so its picture
    // would show only the pedals, at the left.
    const bool steeringLeft =
        layout == InputOptions::WheelLeft || layout == InputOptions::ArrowsLeft || layout == InputOptions::TiltLeft;
    const Color accent = Color::Hex(0xFFC61A);
    const float steerX = steeringLeft ? w * 0.21f : w * 0.79f;
    // Steering at the left is centred at x 46.2 with the pedals round 176; otherwise they are at
    // 173.8 and 44.
    const float pedalX = steeringLeft ? w * 0.8f : w * 0.2f;
    const Vec2 steer{steerX, h * 0.52f};
    switch (layout) {
        case InputOptions::WheelLeft:
        case InputOptions::WheelRight: SteeringWheel(p, steer, 32, accent); break;
        case InputOptions::ArrowsLeft:
        case InputOptions::ArrowsRight: TurnArrows(p, steer, 30, accent); break;
        case InputOptions::TiltLeft:
        case InputOptions::TiltRight: TiltedPhone(p, steer, 30, accent); break;
        case InputOptions::Keyboard: break;
    }
    // The shorter red pedal and the taller green one both end at y 84, so they stand on one line.
    p.SetColor(Color::Hex(0xFF5D57)).RoundedRect(pedalX - 33, h * 0.4f, 30, 44, 7).Fill();
    p.SetColor(Color::Hex(0x5BE08A)).RoundedRect(pedalX + 3, h * 0.18f, 30, 66, 7).Fill();
    return p.ToBitmap();
}

} // namespace fc::content
