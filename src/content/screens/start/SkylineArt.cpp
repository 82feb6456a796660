/*
 * Paints the dusk skyline from back to front: sky, three rows of towers, bay, causeway and cab.
 * Each step draws over the one before, so the order of the calls is the depth of the picture. One
 * random generator is handed through the sky, the towers and the bay; since its seed is fixed, the
 * same numbers come out on each run. An extra draw anywhere shifts all that follow it and so
 * changes the rest of the scene. Positions are in pixels, with y growing downwards.
 */
#include "content/screens/start/SkylineArt.h"

#include "engine/core/Random.h"
#include "engine/render/texture/Painter.h"

namespace fc::content {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kHorizon = 790;
constexpr float kRoad = 850;
constexpr Vec2 kSun{1010, 690};
constexpr Color kSilhouette = Color::Hex(0x0D1030);
constexpr Color kLampLight = Color::Hex(0xFFE2A0);

// Falls to about a third of the opacity at 0.4 of the radius and to nothing at the rim, so the
// circle shows no edge. It leaves its gradient set on the painter, so the caller must choose a
// colour before drawing on.
void Glow(Painter& p, Vec2 center, float radius, Color color) {
    p.SetRadialGradient(center, radius,
                        {{0, color}, {0.4f, color.WithAlpha(color.a * 0.35f)}, {1, color.WithAlpha(0)}});
    p.Circle(center, radius).Fill();
}

void PaintSky(Painter& p, Rng& rng) {
    p.SetLinearGradient({0, 0}, {0, kHorizon},
                        {{0, Color::Hex(0x121A4A)},
                         {0.35f, Color::Hex(0x3C2F82)},
                         {0.62f, Color::Hex(0xA8448C)},
                         {0.82f, Color::Hex(0xFA7A62)},
                         {1, Color::Hex(0xFFC266)}});
    p.Rect(0, 0, kWidth, kHorizon).Fill();
    for (int star = 0; star < 130; ++star) {
        const Vec2 at{rng.Range(0.0f, 1.0f) * kWidth, rng.Range(0.0f, 380.0f)};
        // Stars fade towards the brighter sky below: opacity is 0.8 at the top, 0.4 at y 190 and 0
        // at 380.
        p.SetColor(kWhite.WithAlpha(0.8f * (1 - at.y / 380))).Circle(at, rng.Range(0.7f, 1.9f)).Fill();
    }
    Glow(p, kSun, 480, Color::Hex(0xFFD37A, 0.75f));
    p.SetColor(Color::Hex(0xFFF0B8)).Circle(kSun, 125).Fill();
    for (int cloud = 0; cloud < 14; ++cloud) {
        const Vec2 at{rng.Range(-0.1f, 0.95f) * kWidth, rng.Range(330.0f, 600.0f)};
        const float length = rng.Range(160.0f, 420.0f);
        p.SetColor(Color::Hex(0xFFB9A0, 0.14f)).RoundedRect(at.x, at.y, length, 16, 8);
        // The smaller puff overlaps the larger by 4 pixels. One Fill covers both, so the
        // translucent colour is not laid twice where they meet.
        p.RoundedRect(at.x + length * 0.2f, at.y - 14, length * 0.5f, 18, 9).Fill();
    }
}

/// One row of towers, further ones paler.
struct District {
    Color top;
    Color foot;
    float tallest;
    float widest;
    float litShare;
};

// Listed from the furthest row to the nearest, as PaintSkyline draws them in this order and nearer
// towers must cover further ones.
constexpr District kDistricts[] = {
    {Color::Hex(0x9A4A8E), Color::Hex(0xF58A70), 430, 80, 0},
    {Color::Hex(0x56317C), Color::Hex(0xA84F82), 380, 100, 0.12f},
    {Color::Hex(0x221C55), Color::Hex(0x3F276B), 300, 125, 0.34f},
};

void PaintWindows(Painter& p, Rng& rng, Vec2 corner, float width, float litShare) {
    // Windows of 6 by 8 sit on a grid of 13 by 17. The bounds keep them off the tower's right edge
    // and above the horizon; a tower too low for one row gets none.
    for (float y = corner.y + 14; y < kHorizon - 16; y += 17)
        for (float x = corner.x + 9; x < corner.x + width - 13; x += 13)
            if (rng.Range(0.0f, 1.0f) < litShare)
                p.SetColor(kLampLight.WithAlpha(rng.Range(0.35f, 0.95f))).Rect(x, y, 6, 8).Fill();
}

void PaintDistrict(Painter& p, Rng& rng, const District& district) {
    for (float x = -20; x < kWidth;) {
        const float width = std::round(district.widest * rng.Range(0.5f, 1.0f));
        // Low in the middle, where the sun and the logo are.
        const float rise = Lerp(0.2f, 1, SmoothStep(60, 760, std::abs(x + width / 2 - kSun.x)));
        const float top = std::round(kHorizon - district.tallest * rise * rng.Range(0.45f, 1.0f));
        // The gradient spans the tallest possible tower of the row rather than this one, so equal
        // heights have equal colours along the whole row.
        p.SetLinearGradient({0, kHorizon - district.tallest}, {0, kHorizon}, {{0, district.top}, {1, district.foot}});
        p.Rect(x, top, width, kHorizon - top);
        const int crown = rng.Range(0, 5);
        // Crowns 0 to 2 get a narrower block, 0 also a second step and a mast, 3 a slanted roof,
        // and other values stay flat. The block reaches slightly into the tower so that no seam
        // shows.
        if (crown <= 2)
            p.Rect(x + width * 0.18f, top - 22 * rise, width * 0.64f, 23 * rise);
        if (crown == 0)
            p.Rect(x + width * 0.36f, top - 44 * rise, width * 0.28f, 44 * rise)
                .Rect(x + width / 2 - 1.5f, top - 96 * rise, 3, 96 * rise);
        if (crown == 3)
            p.Polygon({{x, top + 1}, {x + width, top - 30 * rise}, {x + width, top + 1}});
        // Fill paints the tower and its crown as one path. It has to come before the windows,
        // which would otherwise be covered.
        PaintWindows(p.Fill(), rng, {x, top}, width, district.litShare);
        // Neighbours may overlap by 4 pixels or stand up to 10 apart. Even the narrowest tower is
        // far wider than 4, so x grows on each pass and the loop ends.
        x += width + std::round(rng.Range(-4.0f, 10.0f));
    }
}

void PaintBay(Painter& p, Rng& rng) {
    p.SetLinearGradient({0, kHorizon}, {0, kHeight},
                        {{0, Color::Hex(0xC05A80)}, {0.35f, Color::Hex(0x452C78)}, {1, Color::Hex(0x141845)}});
    p.Rect(0, kHorizon, kWidth, kHeight - kHorizon).Fill();
    for (int ripple = 0; ripple < 170; ++ripple) {
        const float depth = rng.Range(0.0f, 1.0f);
        const float across = rng.Range(-1.0f, 1.0f);
        const float length = rng.Range(30.0f, 130.0f);
        // Ripples are strongest near the horizon under the sun. Opacity is 0.55 there, 0.22 at the
        // bottom edge, and a fifth of that far out to the side.
        p.SetColor(Color::Hex(0xFFC27A, 0.55f * (1 - depth * 0.6f) * (1 - std::abs(across) * 0.8f)));
        // Multiplying by the absolute value squares the distance but keeps its sign, which gathers
        // the ripples under the sun: 0.5 lands 240 pixels away, not 480.
        p.RoundedRect(kSun.x + across * std::abs(across) * kWidth / 2 - length / 2, Lerp(kHorizon + 4, kHeight, depth),
                      length, 3, 1.5f)
            .Fill();
    }
}

void PaintCauseway(Painter& p) {
    for (float x = 0; x <= kWidth; x += 40)
        p.SetColor(kSilhouette).Rect(x, kRoad - 28, 4, 28).Fill();
    // The handrail and the road slab, still in the colour set for the posts.
    p.Rect(0, kRoad - 30, kWidth, 4).Rect(0, kRoad, kWidth, 30).Fill();
    for (float x = 150; x < kWidth; x += 540) {
        // The pier starts one pixel inside the slab, which is 30 thick, so no gap shows between
        // them.
        p.SetColor(kSilhouette)
            .Polygon({{x - 80, kRoad + 29},
                      {x + 80, kRoad + 29},
                      {x + 22, kRoad + 80},
                      {x + 26, kHeight},
                      {x - 26, kHeight},
                      {x - 22, kRoad + 80}})
            .Fill();
        const Vec2 lamp{x + 54, kRoad - 226};
        p.MoveTo({x, kRoad})
            .LineTo({x, lamp.y + 36})
            .CurveTo({x, lamp.y}, {x + 16, lamp.y - 6}, lamp - Vec2{-12, 6})
            .Stroke(6, true);
        Glow(p, lamp, 80, kLampLight.WithAlpha(0.6f));
        // Glow has left its gradient on the painter, so the lamp needs its own colour.
        p.SetColor(kWhite).Ellipse(lamp, {14, 4}).Fill();
    }
}

/// From the side, heading right, with its wheels on the origin's level.
void PaintCab(Painter& p) {
    // The light beams come first, so the body painted later covers their inner ends.
    p.SetLinearGradient({165, 0}, {620, 0}, {{0, kLampLight.WithAlpha(0.75f)}, {1, kLampLight.WithAlpha(0)}});
    p.Polygon({{165, -60}, {620, -96}, {620, 0}, {330, 0}, {165, -48}}).Fill();
    p.SetLinearGradient({-168, 0}, {-480, 0}, {{0, Color::Hex(0xFF3B4E, 0.85f)}, {1, Color::Hex(0xFF3B4E, 0)}});
    p.Rect(-480, -65, 314, 9).Fill();

    Glow(p, {-12, -128}, 70, kLampLight.WithAlpha(0.7f));
    p.SetColor(Color::Hex(0xFFF6CF)).RoundedRect(-40, -138, 56, 21, 5).Fill();
    p.SetColor(kSilhouette).Text("TAXI", {-12, -128}, 17).Fill();

    p.SetLinearGradient({0, -118}, {0, -18},
                        {{0, Color::Hex(0xFFE35C)}, {0.55f, Color::Hex(0xFFC01A)}, {1, Color::Hex(0xDE8500)}});
    p.MoveTo({-166, -20}).LineTo({-172, -44}).CurveTo({-172, -70}, {-168, -76}, {-156, -77}).LineTo({-112, -80});
    p.LineTo({-78, -111}).CurveTo({-60, -121}, {20, -121}, {38, -112}).LineTo({80, -79});
    p.CurveTo({130, -75}, {166, -70}, {171, -58}).LineTo({174, -34}).LineTo({166, -20}).Fill();
    p.SetColor(Color::Hex(0x26245E)).Polygon({{-98, -79}, {-70, -107}, {-22, -110}, {-22, -79}});
    p.Polygon({{-14, -110}, {32, -106}, {65, -79}, {-14, -79}}).Fill();
    p.SetColor(kSilhouette);
    // Odd squares sit 7 pixels lower than even ones, which gives two staggered rows from x -70 to
    // 63.
    for (int square = 0; square < 19; ++square)
        p.Rect(static_cast<float>(square * 7 - 70), static_cast<float>(square % 2 * 7 - 63), 7, 7).Fill();
    p.RoundedRect(-175, -34, 350, 9, 4).Fill();
    p.SetColor(kWhite).RoundedRect(156, -62, 17, 13, 4).Fill();
    p.SetColor(Color::Hex(0xFF3B4E)).RoundedRect(-173, -68, 13, 15, 3).Fill();
    for (const Vec2& hub : {Vec2{-104, -27}, Vec2{108, -27}}) {
        // The tyre's centre is at y -30 with a radius of 30, so it touches the ground at exactly
        // 0.
        p.SetColor(kSilhouette).Circle(hub - Vec2{0, 3}, 30).Fill();
        p.SetColor(Color::Hex(0xB9BEE0)).Circle(hub, 15).Fill().SetColor(Color::Hex(0x4A4C80)).Circle(hub, 6).Fill();
    }
}

} // namespace

Bitmap PaintSkyline() {
    Painter painter(kWidth, kHeight);
    Rng rng(11);
    PaintSky(painter, rng);
    for (const District& district : kDistricts)
        PaintDistrict(painter, rng, district);
    PaintBay(painter, rng);
    PaintCauseway(painter);
    // Moves the origin to (940, 850), which puts the wheels on the road's surface.
    PaintCab(painter.Translate({kWidth / 2 - 20, kRoad}));
    return painter.ToBitmap();
}

} // namespace fc::content
