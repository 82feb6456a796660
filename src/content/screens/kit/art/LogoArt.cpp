/*
 * Paints the logo in two independent parts on one canvas: the emblem on the left, then the slanted
 * name on the right. Shapes are stacked from back to front, usually a navy silhouette first and a
 * smaller coloured shape over it. Shield and CabOutline only trace a path, which the caller then
 * fills, strokes or clips with. Where Painter has no call in use for a step, the code drives the
 * cairo context beneath it, so both work on the same path and transform.
 */
#include "content/screens/kit/art/LogoArt.h"

#include "engine/render/texture/Painter.h"

#include <cairo.h>

#include <map>

namespace fc::content::kit {
namespace {

constexpr Color kNavy = Color::Hex(0x0C1226);
constexpr Color kYellow = Color::Hex(0xFFC61A);
// The two middle stops lie close together, which gives a sharp horizon as on polished metal. Over
// the 112 units of a word's face the change takes about 4.5 units, across the middle of the
// letters.
const std::vector<Painter::Stop> kGold = {
    {0, Color::Hex(0xFFF08A)}, {0.48f, Color::Hex(0xFFCF24)}, {0.52f, Color::Hex(0xFFB80F)}, {1, Color::Hex(0xFF9500)}};
const std::vector<Painter::Stop> kChrome = {
    {0, kWhite}, {0.48f, Color::Hex(0xF4F7FF)}, {0.52f, Color::Hex(0xDCE3F5)}, {1, Color::Hex(0xB4C1E2)}};

// Lettering: centre lines in a cell of 80 x 84, drawn with a broad square pen and slanted.

struct Corner {
    Vec2 at;
    float rounding = 0;
};
using PenStroke = std::vector<Corner>;

constexpr float kPenWidth = 28;
// A cell of 80 plus the pen's 28 leaves a gap of 11 between full-width letters. Their outlines,
// drawn with a pen of 46, overlap by 7 and so join into one border.
constexpr float kLetterPitch = 119;
constexpr float kLetterHeight = 84;
constexpr float kSlant = 0.22f;

// The last corner of a stroke must have no rounding, since a curve needs a point after it. Two
// rounded neighbours must also fit on the line between them: in S, 21 + 21 uses up the whole 42.
const std::map<char, std::vector<PenStroke>> kLetters = {
    {'A', {{{{0, 84}}, {{0, 0}, 26}, {{80, 0}, 26}, {{80, 84}}}, {{{0, 50}}, {{80, 50}}}}},
    {'C', {{{{80, 0}}, {{0, 0}, 26}, {{0, 84}, 26}, {{80, 84}}}}},
    {'E', {{{{80, 0}}, {{0, 0}}, {{0, 84}}, {{80, 84}}}, {{{0, 42}}, {{62, 42}}}}},
    {'F', {{{{80, 0}}, {{0, 0}}, {{0, 84}}}, {{{0, 46}}, {{62, 46}}}}},
    {'R', {{{{0, 84}}, {{0, 0}}, {{80, 0}, 22}, {{80, 45}, 22}, {{0, 45}}}, {{{30, 45}}, {{80, 45}, 22}, {{80, 84}}}}},
    {'S', {{{{78, 0}}, {{0, 0}, 21}, {{0, 42}, 21}, {{80, 42}, 21}, {{80, 84}, 21}, {{2, 84}}}}},
    {'T', {{{{0, 0}}, {{80, 0}}}, {{{40, 0}}, {{40, 84}}}}},
};

// Adds one stroke to the current path without drawing it. The stroke needs at least one corner,
// and the rounding of its first is not read.
void TracePenStroke(Painter& p, const PenStroke& stroke, Vec2 origin) {
    constexpr float kHandle = 0.45f; // Makes the curve a quarter circle.
    p.MoveTo(origin + stroke.front().at);
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const Vec2 corner = origin + stroke[i].at;
        if (stroke[i].rounding == 0) {
            p.LineTo(corner);
            continue;
        }
        // For the first bend of A, at 0, 0 with a rounding of 26, the line stops at 0, 26 and the
        // curve ends at 26, 0, with its handles 11.7 from the corner.
        const Vec2 back = Normalized(stroke[i - 1].at - stroke[i].at) * stroke[i].rounding;
        const Vec2 ahead = Normalized(stroke[i + 1].at - stroke[i].at) * stroke[i].rounding;
        p.LineTo(corner + back).CurveTo(corner + back * kHandle, corner + ahead * kHandle, corner + ahead);
    }
}

// Collects the whole word in one path and strokes it once. A letter that is not in kLetters makes
// at() throw, so a new word may need new entries there.
void StrokeWord(Painter& p, std::string_view word, Vec2 origin, float penWidth) {
    for (const char letter : word) {
        for (const PenStroke& stroke : kLetters.at(letter))
            TracePenStroke(p, stroke, origin);
        origin.x += kLetterPitch;
    }
    cairo_set_line_width(p.Cairo(), penWidth);
    // Square caps carry each open end half a pen width further, so a letter drawn with the 28 pen
    // covers -14 to 98 in height.
    cairo_set_line_cap(p.Cairo(), CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(p.Cairo(), CAIRO_LINE_JOIN_MITER);
    cairo_stroke(p.Cairo());
}

// Four passes from back to front: the outline, the outline again 9 lower, the side 7 lower, and
// the face. The side stays visible only below and inside the face, as the depth of the letters.
void PaintWord(Painter& p, std::string_view word, Vec2 origin, const std::vector<Painter::Stop>& face, Color side) {
    constexpr int kDepth = 7;
    constexpr float kOutline = 9;
    StrokeWord(p.SetColor(kNavy), word, origin, kPenWidth + 2 * kOutline);
    StrokeWord(p, word, origin + Vec2{0, kDepth + 2}, kPenWidth + 2 * kOutline);
    StrokeWord(p.SetColor(side), word, origin + Vec2{0, kDepth}, kPenWidth);
    p.SetLinearGradient(origin - Vec2{0, kPenWidth / 2}, origin + Vec2{0, kLetterHeight + kPenWidth / 2}, face);
    StrokeWord(p, word, origin, kPenWidth);
}

/// Squares that shrink as they trail away, like a flag at speed.
void PaintTrail(Painter& p, Vec2 origin, int columns, int rows, float side) {
    // All the outlines come before any yellow, so no outline cuts into a neighbouring square.
    for (const bool outline : {true, false})
        for (int column = 0; column < columns; ++column)
            for (int row = column % 2; row < rows; row += 2) {
                // Needs at least two columns, or the division is by zero. With four, the sides
                // shrink to 1, 0.93, 0.72 and 0.38 of the full length, and each square stays
                // centred in its cell.
                const float shrink = 1 - 0.62f * Square(static_cast<float>(column) / static_cast<float>(columns - 1));
                const float size = side * shrink + (outline ? 10.0f : 0.0f);
                const Vec2 corner = origin + (Vec2(column, row) + 0.5f) * side - size / 2;
                p.SetColor(outline ? kNavy : kYellow).Rect(corner.x, corner.y, size, size).Fill();
            }
}

void PaintName(Painter& p) {
    // Maps x to x - 0.22 * y. As y points down, the foot of a letter 84 high moves 18.5 to the
    // left, so the letters lean right.
    const cairo_matrix_t slant{1, 0, -kSlant, 1, 0, 0};
    p.Push().Translate({594, 130}).Scale(Vec2{1.4f});
    cairo_transform(p.Cairo(), &slant);
    // FARE has one letter fewer than CREST and its last cell ends at 3 * 119 + 80 = 437; the trail
    // fills the room after it. Its four rows are 114 high, close to the 112 of the lettering.
    PaintTrail(p, {474, -14}, 4, 4, 28.5f);
    PaintWord(p, "FARE", {0, 0}, kChrome, Color::Hex(0x5D6C99));
    PaintWord(p, "CREST", {0, 137}, kGold, Color::Hex(0xB35A00));
    p.Pop();
}

// The emblem, round the origin.

Painter& Shield(Painter& p, float scale) {
    p.Push().Scale(Vec2{scale}).MoveTo({0, -250});
    p.CurveTo({60, -214}, {130, -200}, {208, -200}).LineTo({208, 10}).CurveTo({208, 130}, {110, 208}, {0, 256});
    p.CurveTo({-110, 208}, {-208, 130}, {-208, 10}).LineTo({-208, -200}).CurveTo({-130, -200}, {-60, -214}, {0, -250});
    cairo_close_path(p.Cairo());
    return p.Pop();
}

void PaintSunburst(Painter& p) {
    constexpr int kRays = 16;
    const Vec2 center{0, -10};
    p.SetRadialGradient(center, 260, {{0, Color::Hex(0x3D6BE0)}, {1, Color::Hex(0x131C47)}})
        .Rect(-250, -260, 500, 520)
        .Fill();
    // Rays are 22.5 degrees apart and ray 0 points straight up. Each wedge reaches a quarter step
    // to either side, so light and gap are equally wide. The length of 400 overshoots the shield
    // and relies on its clip.
    const auto tip = [&](float ray) {
        return center + 400.0f * Vec2{std::sin(ray * kTwoPi / kRays), -std::cos(ray * kTwoPi / kRays)};
    };
    for (float ray = 0; ray < kRays; ++ray)
        p.SetColor(kWhite.WithAlpha(0.08f)).Polygon({center, tip(ray - 0.25f), tip(ray + 0.25f)}).Fill();
}

void PaintChequeredFoot(Painter& p) {
    constexpr float kSide = 36;
    constexpr float kTop = 96;
    p.SetColor(kNavy).Rect(-220, kTop - 8, 440, 200).Fill();
    for (int row = 0; row < 5; ++row)
        for (int column = -6 + row % 2; column <= 6; column += 2) {
            const Vec2 corner = Vec2(column, row) * kSide + Vec2{-kSide / 2, kTop};
            p.SetColor(Lerp(kWhite, Color::Hex(0x8C9BC6), static_cast<float>(row) / 4));
            p.Rect(corner.x, corner.y, kSide, kSide).Fill();
        }
}

// Traces the body clockwise from the left end of the roof and back to it, leaving the path for the
// caller.
Painter& CabOutline(Painter& p) {
    p.MoveTo({-70, -104}).LineTo({70, -104}).CurveTo({86, -104}, {92, -98}, {97, -86}).LineTo({118, -32});
    p.CurveTo({134, -24}, {142, -12}, {142, 6}).LineTo({142, 54}).CurveTo({142, 66}, {136, 72}, {124, 72});
    p.LineTo({-124, 72}).CurveTo({-136, 72}, {-142, 66}, {-142, 54}).LineTo({-142, 6});
    p.CurveTo({-142, -12}, {-134, -24}, {-118, -32}).LineTo({-97, -86}).CurveTo({-92, -98}, {-86, -104}, {-70, -104});
    return p;
}

void PaintCab(Painter& p) {
    // These parts come first so that the body covers their inner portions. The right side is
    // described and the scale of -1 mirrors it to the left.
    for (const float side : {-1.0f, 1.0f}) {
        p.Push()
            .Scale({side, 1})
            .SetColor(kNavy)
            .RoundedRect(84, 50, 52, 52, 12)
            .Fill()
            .RoundedRect(116, -62, 44, 32, 13)
            .Fill();
        p.SetColor(kYellow).RoundedRect(123, -55, 30, 18, 7).Fill().Pop();
    }
    p.SetColor(kNavy).RoundedRect(-56, -152, 112, 52, 14).Fill();
    p.SetColor(Color::Hex(0xFFF6CF)).RoundedRect(-49, -145, 98, 36, 8).Fill();
    p.SetColor(kNavy).Text("TAXI", {0, -127}, 33).Fill();

    // The gold fill hides the inner half of this stroke, leaving 7.5 units of outline.
    CabOutline(p.SetColor(kNavy)).Stroke(15, true);
    CabOutline(p.SetLinearGradient({0, -104}, {0, 72}, kGold)).Fill();
    p.SetColor(kNavy).Polygon({{-79, -89}, {79, -89}, {99, -36}, {-99, -36}}).Fill();
    p.SetColor(Color::Hex(0x7FB2FF, 0.45f)).Polygon({{-22, -89}, {14, -89}, {-20, -36}, {-56, -36}}).Fill();
    p.Polygon({{26, -89}, {38, -89}, {4, -36}, {-8, -36}}).Fill();

    p.SetColor(kNavy).RoundedRect(-54, 2, 108, 34, 10).Fill().RoundedRect(-122, 50, 244, 10, 5).Fill();
    p.SetColor(Color::Hex(0x8C9BC6)).Rect(-42, 11, 84, 4).Fill().Rect(-42, 23, 84, 4).Fill();
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 lamp{side * 98, 14};
        p.SetColor(kNavy).Circle(lamp, 26).Fill().SetColor(kWhite).Circle(lamp, 20).Fill();
        // The glow reaches 52, well past the lamp's 20, so it is painted after the body that it
        // lights.
        p.SetRadialGradient(lamp, 52, {{0, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}}).Circle(lamp, 52).Fill();
    }
}

void PaintEmblem(Painter& p) {
    p.Push().Translate({262, 296});
    // Nested shields make the border: navy outside, a gold band from 1.03 down to 0.94, then navy
    // again down to the clip at 0.9.
    Shield(p.SetColor(kNavy), 1.04f).Stroke(26, true);
    Shield(p, 1.04f).Fill();
    Shield(p.SetLinearGradient({-120, -250}, {120, 256}, kGold), 1.03f).Fill();
    Shield(p.SetColor(kNavy), 0.94f).Fill();
    // Everything up to Pop is cut to the inner shield. Pop has to lift the clip, because the name
    // lies outside the emblem.
    cairo_clip(Shield(p, 0.9f).Cairo());
    PaintSunburst(p);
    PaintChequeredFoot(p);
    PaintCab(p.Translate({0, -4}));
    p.Pop();
}

} // namespace

Bitmap PaintLogo() {
    Painter painter(static_cast<int>(kLogoPixels.x), static_cast<int>(kLogoPixels.y));
    PaintEmblem(painter);
    PaintName(painter);
    return painter.ToBitmap();
}

} // namespace fc::content::kit
