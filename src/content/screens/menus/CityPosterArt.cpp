/*
 * Paints a city's skyline at a time of day from three tables: the city's colours, the shape of its
 * skyline and the light. PaintCityPoster works from the back to the front, so sky, hills, towers,
 * building row, trees and street each cover the feet of what came before. One random generator,
 * seeded by the city, is passed through all the steps, so the same arguments give the same
 * picture. Adding, removing or reordering a draw changes everything painted after it.
 */
#include "content/screens/menus/CityPosterArt.h"

#include "engine/core/Random.h"
#include "engine/render/texture/Painter.h"

#include <numbers>

namespace fc::content {
namespace {

// Painted on a 1200 x 600 board and scaled.
constexpr float kWidth = 1200, kHeight = 600;
// The ground line, measured from the top. Buildings stand on it, and the 80 units below hold the
// road or the sea.
constexpr float kStreet = 520;

// Unlit colours of a city; Shade adapts them to the light. The domes use walls[2], so there must
// be at least three walls.
struct Palette {
    std::vector<Color> walls;
    Color accent;   ///< Roofs, awnings, neon.
    Color greenery; ///< Palms and pines.
};

// Proportions of a city in board units, and the features it has. The ranges apply to the front
// row; towers take their height from towerHeight and have widths of their own.
struct Skyline {
    float minHeight, maxHeight;
    float minWidth, maxWidth;
    int towers; ///< How many stand out above the rest.
    float towerHeight;
    bool palms, pines, domes, waterTanks, hills, sea;
};

// What the time of day does to the scene. The sun's place and colour also serve for the moon.
struct Light {
    std::vector<Painter::Stop> sky;
    Color sun;
    float sunHeight; ///< From the top, on the board.
    float wallLight; ///< Multiplies the walls.
    Color wallTint;
    float windowsLit; ///< The share of windows that glow.
    float stars;
};

// The rows must follow the order of GameCities, because its value is the index, and a city beyond
// the last row would read past the table. SkylineOf depends on the same order.
const Palette& PaletteOf(GameCities city) {
    static const Palette kPalettes[] = {
        {{Color::Hex(0xF6B5C8), Color::Hex(0x9FE3D0), Color::Hex(0xF4F1EA), Color::Hex(0xFFD3A8), Color::Hex(0xB8D8F2)},
         Color::Hex(0xFF5FA2),
         Color::Hex(0x2F8F5B)},
        {{Color::Hex(0xE0A85A), Color::Hex(0xD27E4A), Color::Hex(0xEBD3A6), Color::Hex(0xC9683C), Color::Hex(0xE8C07A)},
         Color::Hex(0xB0492A),
         Color::Hex(0x3E6B3A)},
        {{Color::Hex(0x9A5444), Color::Hex(0xB9B1A3), Color::Hex(0x6F8299), Color::Hex(0x7E4538), Color::Hex(0xCFC6B4)},
         Color::Hex(0xFFC61A),
         Color::Hex(0x4C7D44)},
        {{Color::Hex(0xEED9B6), Color::Hex(0xE3C29A), Color::Hex(0xF4E8D2), Color::Hex(0x8DA6BF), Color::Hex(0xD9B89A)},
         Color::Hex(0xFF7A4D),
         Color::Hex(0x3F7D4A)},
    };
    return kPalettes[static_cast<int>(city)];
}

const Skyline& SkylineOf(GameCities city) {
    static const Skyline kSkylines[] = {
        {50, 150, 60, 130, 4, 300, true, false, false, false, false, true},
        {50, 120, 50, 110, 0, 0, false, true, true, false, false, false},
        {160, 360, 50, 110, 5, 470, false, false, false, true, false, false},
        {40, 110, 70, 150, 6, 330, true, false, false, false, true, false},
    };
    return kSkylines[static_cast<int>(city)];
}

// Indexed by the value of TimeOfDay, so the rows must keep its order.
const Light& LightOf(TimeOfDay time) {
    static const Light kLights[] = {
        {{{0, Color::Hex(0x2D7FE0)}, {0.6f, Color::Hex(0x79B8F2)}, {1, Color::Hex(0xC9E6FF)}},
         Color::Hex(0xFFF6D6),
         120,
         1,
         kWhite,
         0,
         0},
        {{{0, Color::Hex(0x2B2A6E)},
          {0.45f, Color::Hex(0x9B4A8E)},
          {0.75f, Color::Hex(0xF47C5C)},
          {1, Color::Hex(0xFFC46B)}},
         Color::Hex(0xFFE7A0),
         400,
         0.82f,
         Color::Hex(0xFFB38A),
         0.25f,
         0.2f},
        {{{0, Color::Hex(0x050A22)}, {0.7f, Color::Hex(0x15205A)}, {1, Color::Hex(0x2C3A7A)}},
         Color::Hex(0xE8EEFF),
         110,
         0.3f,
         Color::Hex(0x8CA0FF),
         0.55f,
         1},
    };
    return kLights[static_cast<int>(time)];
}

// Multiplies channel by channel and makes the result opaque. In the second light, whose tint has
// full red, a red of 1 becomes 0.82 while green and blue drop further.
Color Shade(Color wall, const Light& light) {
    return {wall.r * light.wallTint.r * light.wallLight, wall.g * light.wallTint.g * light.wallLight,
            wall.b * light.wallTint.b * light.wallLight, 1};
}

void PaintSky(Painter& p, const Light& light, Rng& rng, bool night) {
    p.SetLinearGradient({0, 0}, {0, kStreet}, light.sky).Rect(0, 0, kWidth, kStreet).Fill();
    // The share scales a full sky of 90 stars: 0 gives none, 0.2 gives 18. Each star takes random
    // numbers, so their count also shifts the draws for the buildings.
    for (int star = 0; star < 90 * light.stars; ++star)
        p.SetColor(kWhite.WithAlpha(rng.Range(0.3f, 0.9f)))
            .Circle({rng.Range(0.f, kWidth), rng.Range(0.f, 300.f)}, rng.Range(0.8f, 1.8f))
            .Fill();
    const Vec2 sun{night ? 930.f : 800.f, light.sunHeight};
    p.SetRadialGradient(sun, 260, {{0, light.sun.WithAlpha(0.6f)}, {1, light.sun.WithAlpha(0)}})
        .Circle(sun, 260)
        .Fill();
    p.SetColor(light.sun).Circle(sun, night ? 34.f : 58.f).Fill();
    // A slightly smaller disc in a blue of the night sky covers part of the moon and leaves a
    // crescent.
    if (night)
        p.SetColor(Color::Hex(0x15205A)).Circle(sun + Vec2{16, -10}, 30).Fill();
}

void PaintHills(Painter& p, const Light& light) {
    p.SetColor(Shade(Color::Hex(0x9C8A6A), light)).MoveTo({0, kStreet - 60});
    // Two sine waves of different lengths keep the ridge from looking regular. It stays between 30
    // and 210 units above the street.
    for (float x = 0; x <= kWidth; x += 60)
        p.LineTo({x, kStreet - 120 - 60 * std::sin(x / 170) - 30 * std::sin(x / 61)});
    p.LineTo({kWidth, kStreet}).LineTo({0, kStreet}).Fill();
}

void PaintPalm(Painter& p, Vec2 foot, float height, Color trunk, Color leaves) {
    p.SetColor(trunk).MoveTo(foot).CurveTo(foot + Vec2{8, -height * 0.5f}, foot + Vec2{-6, -height * 0.8f},
                                           foot + Vec2{4, -height});
    p.Stroke(7, true);
    const Vec2 crown = foot + Vec2{4, -height};
    p.SetColor(leaves);
    for (int leaf = 0; leaf < 7; ++leaf) {
        // The seven leaves fan out from 0.9 to 2.1 times pi, over the top of the crown since y
        // points down. The added 0.35 makes them droop: the middle tip ends about 10 above the
        // crown, the outer two about 27 below.
        const float a = std::numbers::pi_v<float> * (0.9f + leaf * 0.2f);
        const Vec2 tip = crown + Vec2{std::cos(a), std::sin(a) * 0.55f + 0.35f} * 52.f;
        p.MoveTo(crown).CurveTo(crown + (tip - crown) * 0.5f + Vec2{0, -18}, tip, tip).Stroke(6, true);
    }
}

void PaintPine(Painter& p, Vec2 foot, float height, Color color) {
    p.SetColor(color).Line(foot, foot + Vec2{0, -height}).Stroke(6, true);
    p.Ellipse(foot + Vec2{0, -height}, {58, 22}).Fill();
}

// Fills the front with a grid that ends above the street. A building 70 wide and 50 high gets
// three columns and a single row.
void PaintWindows(Painter& p, float x, float top, float width, const Light& light, Color dark, Rng& rng) {
    constexpr float kRow = 26, kColumn = 20;
    for (float y = top + 14; y < kStreet - 24; y += kRow)
        for (float wx = x + 8; wx < x + width - 14; wx += kColumn) {
            // Draws a number for each window even when none can be lit, so the light does not
            // alter how many draws a building takes.
            const bool lit = rng.Value() < light.windowsLit;
            p.SetColor(lit ? Color::Hex(0xFFD98A) : dark).Rect(wx, y, 9, 13).Fill();
        }
}

void PaintBuilding(Painter& p, float x, float width, float height, const Palette& palette, const Skyline& skyline,
                   const Light& light, Rng& rng) {
    // The upper bound of this Range must be exclusive, as it is the size of the list.
    const Color wall = Shade(palette.walls[rng.Range(0, static_cast<int>(palette.walls.size()))], light);
    const float top = kStreet - height;
    p.SetColor(wall).Rect(x, top, width, height).Fill();
    // A darker side gives the block depth.
    p.SetColor(Color{wall.r * 0.8f, wall.g * 0.8f, wall.b * 0.8f, 1}).Rect(x + width - 10, top, 10, height).Fill();
    // The random draw happens only in cities with tanks. The tank's bottom is 6 above the roof,
    // and its pointed lid overhangs by 3 on each side.
    if (skyline.waterTanks && rng.Value() < 0.4f) {
        p.SetColor(Shade(Color::Hex(0x6B4A33), light)).Rect(x + width * 0.3f, top - 26, 22, 20).Fill();
        p.Polygon(
             {{x + width * 0.3f - 3, top - 26}, {x + width * 0.3f + 11, top - 38}, {x + width * 0.3f + 25, top - 26}})
            .Fill();
    }
    // About one building in eight gets a dome here; the others in such a city get a low gabled
    // roof that overhangs by 4.
    if (skyline.domes && rng.Value() < 0.12f) {
        p.SetColor(Shade(palette.walls[2], light)).Rect(x + width / 2 - 26, top - 30, 52, 30).Fill();
        // The angles from 180 to 360 give the upper half of the circle, because y points down.
        p.SetColor(Shade(Color::Hex(0x8FA3A0), light)).Arc({x + width / 2, top - 30}, 32, 180, 360).Fill();
    } else if (skyline.domes) {
        p.SetColor(Shade(palette.accent, light))
            .Polygon({{x - 4, top}, {x + width / 2, top - 16}, {x + width + 4, top}})
            .Fill();
    }
    // Derived from the wall after shading, so it must not be shaded again. Lit windows skip Shade
    // altogether and keep their full brightness at night.
    const Color dark{wall.r * 0.55f, wall.g * 0.55f, wall.b * 0.6f, 1};
    PaintWindows(p, x, top, width, light, dark, rng);
}

// Comes last of all, because the trees are planted a few units below the ground line and this
// covers their feet.
void PaintStreet(Painter& p, const Light& light, const Palette& palette, bool sea) {
    if (sea) {
        p.SetLinearGradient({0, kStreet}, {0, kHeight},
                            {{0, Shade(Color::Hex(0x3FB6C8), light)}, {1, Shade(Color::Hex(0x1C6A8C), light)}})
            .Rect(0, kStreet, kWidth, kHeight - kStreet)
            .Fill();
        p.SetColor(Shade(Color::Hex(0xF2DEB0), light)).Rect(0, kStreet, kWidth, 14).Fill();
        return;
    }
    p.SetColor(Shade(Color::Hex(0x4A4E58), light)).Rect(0, kStreet, kWidth, kHeight - kStreet).Fill();
    p.SetColor(Shade(Color::Hex(0xB9B4AA), light)).Rect(0, kStreet, kWidth, 10).Fill();
    p.SetColor(Shade(palette.accent, light).WithAlpha(0.85f));
    for (float x = 20; x < kWidth; x += 120)
        p.Rect(x, kStreet + 42, 60, 6).Fill();
}

} // namespace

Bitmap PaintCityPoster(GameCities city, TimeOfDay time, int height) {
    // The board is 1200 x 600, so a width of twice the height lets one scale serve both axes: a
    // height of 300 gives 600 x 300 pixels at a scale of 0.5.
    const int width = height * 2;
    Painter p(width, height, kBlack);
    p.Scale(Vec2{static_cast<float>(height) / kHeight});
    Rng rng(17 + static_cast<int>(city) * 101);
    const Palette& palette = PaletteOf(city);
    const Skyline& skyline = SkylineOf(city);
    const Light& light = LightOf(time);
    const bool night = time == TimeOfDay::Night;

    PaintSky(p, light, rng, night);
    if (skyline.hills)
        PaintHills(p, light);

    // The towers stand behind, clustered round the middle.
    for (int tower = 0; tower < skyline.towers; ++tower) {
        // Steps of 95 with a shift of up to 20 either way, against widths of 70 to 110, let
        // neighbouring towers overlap. Six of them start between about 360 and 875.
        const float x = 380 + tower * 95 + rng.Range(-20.f, 20.f);
        const float w = rng.Range(70.f, 110.f);
        const float h = skyline.towerHeight * rng.Range(0.65f, 1.f);
        PaintBuilding(p, x, w, h, palette, skyline, light, rng);
        if (!night)
            continue;
        // A red lamp 6 units above each tower's roof, at night only.
        p.SetColor(Color::Hex(0xFF4040)).Circle({x + w / 2, kStreet - h - 6}, 4).Fill();
    }
    if (skyline.domes) {
        // The great dome that everyone finds the old town by.
        const Vec2 foot{760, kStreet - 90};
        p.SetColor(Shade(palette.walls[2], light)).Rect(foot.x - 90, foot.y - 80, 180, 80).Fill();
        // With a radius of 96 on a base 180 wide, the dome overhangs by 6 on each side. The small
        // block painted next covers its top.
        p.SetColor(Shade(Color::Hex(0x9FB3AE), light)).Arc({foot.x, foot.y - 80}, 96, 180, 360).Fill();
        p.SetColor(Shade(palette.walls[2], light)).Rect(foot.x - 12, foot.y - 200, 24, 28).Fill();
    }
    // Starts off the board and goes on until a building begins past the right edge, so both edges
    // cut through the row. Each step is at least minWidth, which must be positive for the loop to
    // end.
    for (float x = -20; x < kWidth;) {
        const float w = rng.Range(skyline.minWidth, skyline.maxWidth);
        PaintBuilding(p, x, w, rng.Range(skyline.minHeight, skyline.maxHeight), palette, skyline, light, rng);
        x += w + rng.Range(0.f, 14.f);
    }
    const Color trees = Shade(palette.greenery, light);
    // Steps of 140 to 240 give five to nine places. The step is drawn in every city, even one with
    // neither kind of tree.
    for (float x = 60; x < kWidth; x += rng.Range(140.f, 240.f)) {
        if (skyline.palms)
            PaintPalm(p, {x, kStreet + 6}, rng.Range(150.f, 230.f), Shade(Color::Hex(0x5B4A32), light), trees);
        if (skyline.pines)
            PaintPine(p, {x, kStreet + 4}, rng.Range(110.f, 160.f), trees);
    }
    PaintStreet(p, light, palette, skyline.sea);
    return p.ToBitmap();
}

} // namespace fc::content
