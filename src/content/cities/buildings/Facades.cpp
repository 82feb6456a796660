#include "content/cities/buildings/Facades.h"

#include "engine/core/Global.h"
#include "engine/core/Parallel.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/Resources.h"

#include <array>
#include <functional>

namespace fc::content::buildings {
namespace {

constexpr int kCellPixels = 64;
constexpr int kLayerPixels = kCellPixels * kCellsPerLayer;
/// Glass adds this to the gloss of the wall around it.
constexpr float kGlassGloss = 0.55f;
/// The share of windows that are lit at night.
constexpr float kLitShare = 0.42f;
constexpr float kLitShopShare = 0.7f;
constexpr float kBlindShare = 0.3f;

constexpr Color kGlass = Color::Hex(0x3A4A5C);
constexpr Color kGlassTop = Color::Hex(0x7E95AA);
constexpr Color kFrame = Color::Hex(0xE8E4DA);
constexpr Color kWarmLight = Color::Hex(0xFFD89A);
constexpr Color kCoolLight = Color::Hex(0xCFE3FF);
/// Shops are lit warm, cool or tinted, so that a row of them at night is not one colour.
constexpr Color kShopLights[] = {Color::Hex(0xFFCF96), Color::Hex(0xFFCF96), Color::Hex(0xE6F0FF), Color::Hex(0xF2E6D2),
                                 Color::Hex(0xFFE2A8)};

/// A window in one cell, in pixels of the cell.
struct Pane {
    float x, y, width, height;
    bool shop = false;
    bool arched = false; ///< A round head over the rectangle.

    Pane Grown(float pixels) const {
        return {x - pixels, y - pixels, width + 2 * pixels, height + 2 * pixels, shop, arched};
    }
    /// Adds its outline to the painter's path.
    Painter& Trace(Painter& painter) const {
        painter.Rect(x, y, width, height);
        if (arched)
            painter.Circle({x + width / 2, y}, width / 2);
        return painter;
    }
};

/// Paints one layer: `wall` draws the opaque wall of a cell, `panes` lists its windows.
struct LayerArt {
    std::function<void(Painter&, float x, float y, Rng&)> wall;
    std::function<std::vector<Pane>(int column, int row, Rng&)> panes;
};

/// The colour painter holds what is seen, the mask where the wall's vertex colour applies (white) or not (black).
struct Canvas {
    Painter colour{kLayerPixels, kLayerPixels, kWhite};
    Painter mask{kLayerPixels, kLayerPixels, kWhite};
    Painter glow{kLayerPixels, kLayerPixels, kClear};

    /// A rectangle of its own colour, which the vertex colour leaves alone.
    void Opening(float x, float y, float width, float height, Color color) {
        colour.SetColor(color).Rect(x, y, width, height).Fill();
        mask.SetColor(kBlack).Rect(x, y, width, height).Fill();
    }
    void Opening(const Pane& pane, Color color) {
        pane.Trace(colour.SetColor(color)).Fill();
        pane.Trace(mask.SetColor(kBlack)).Fill();
    }
    /// `tint` 0..1: how far the wall's colour tints the glass, as in a curtain wall.
    void Glass(const Pane& pane, float tint) {
        const float top = pane.arched ? pane.y - pane.width / 2 : pane.y;
        pane.Trace(colour.SetLinearGradient({0, top}, {0, pane.y + pane.height}, {{0, kGlassTop}, {1, kGlass}})).Fill();
        const float share = tint > 0 ? 0.15f + 0.85f * tint : 0;
        pane.Trace(mask.SetColor({share, share, share, 1})).Fill();
    }
    /// The colours, with the mask as their alpha.
    std::pair<Bitmap, Bitmap> Finish() const {
        Bitmap picture = colour.ToBitmap();
        const Bitmap alpha = mask.ToBitmap();
        for (int i = 0; i < kLayerPixels * kLayerPixels; ++i)
            picture.Data()[4 * i + 3] = alpha.Data()[4 * i];
        return {std::move(picture), glow.ToBitmap()};
    }
};

/// Opaque pixels are multiplied by the vertex colour, so walls are painted in greys.
void Shade(Painter& painter, float x, float y, float width, float height, float grey) {
    painter.SetColor({grey, grey, grey, 1}).Rect(x, y, width, height).Fill();
}

std::vector<Pane> Single(float x, float y, float width, float height) {
    return {{x, y, width, height}};
}

const std::array<LayerArt, static_cast<int>(Facade::Count)>& Arts() {
    static const std::array<LayerArt, static_cast<int>(Facade::Count)> arts{{
        // Plain.
        {[](Painter&, float, float, Rng&) {}, [](int, int, Rng&) { return std::vector<Pane>{}; }},
        // Shop: a fascia above a window with a door.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y, 64, 13, 0.72f);
             Shade(p, x, y + 13, 64, 2, 0.55f);
             Shade(p, x + 1, y + 58, 62, 6, 0.62f);
         },
         [](int column, int, Rng&) {
             if (column % 3 == 2)
                 return std::vector<Pane>{{8, 20, 22, 44, true}, {34, 20, 24, 34, true}};
             return std::vector<Pane>{{5, 20, 54, 36, true}};
         }},
        // Deco: a ribbon window under a shadowed eyebrow, and a pale band.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y + 16, 64, 4, 0.62f);
             Shade(p, x, y + 20, 64, 2, 0.8f);
             Shade(p, x, y + 52, 64, 6, 1.08f);
         },
         [](int column, int, Rng&) { return Single(column % 2 ? 0 : 6, 24, column % 2 ? 58 : 58, 22); }},
        // Shutters: tall windows; some shutters closed.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x + 14, y + 52, 36, 4, 1.1f);
             Shade(p, x + 18, y + 8, 28, 3, 0.85f);
         },
         [](int, int, Rng& rng) {
             std::vector<Pane> panes = Single(24, 12, 16, 40);
             if (rng.Chance(0.3f))
                 panes.front().width = 0;
             return panes;
         }},
        // Brick: coursed, with a stone lintel and sill round each window.
        {[](Painter& p, float x, float y, Rng& rng) {
             for (int course = 0; course < 16; ++course) {
                 const float row = y + static_cast<float>(course) * 4;
                 Shade(p, x, row + 3, 64, 1, 0.82f);
                 for (float joint = static_cast<float>(course % 2) * 4; joint < 64; joint += 8)
                     Shade(p, x + joint, row, 1, 3, 0.86f);
                 Shade(p, x + rng.Range(0.0f, 56.0f), row, 8, 3, rng.Range(0.9f, 1.08f));
             }
             Shade(p, x + 14, y + 6, 36, 5, 1.45f);
             Shade(p, x + 14, y + 50, 36, 4, 1.45f);
         },
         [](int, int, Rng&) { return Single(18, 11, 28, 39); }},
        // Stone: pilasters and paired windows.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y, 6, 64, 1.12f);
             Shade(p, x + 58, y, 6, 64, 0.88f);
             Shade(p, x, y + 58, 64, 6, 0.92f);
         },
         [](int, int, Rng&) {
             return std::vector<Pane>{{12, 10, 17, 42}, {35, 10, 17, 42}};
         }},
        // Arched: round-headed windows under keystones, the brownstone's and the palazzo's.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x + 16, y + 54, 32, 4, 1.12f);
             Shade(p, x + 29, y + 6, 6, 7, 1.2f);
             Shade(p, x, y + 60, 64, 4, 0.9f);
         },
         [](int, int, Rng&) {
             return std::vector<Pane>{{22, 22, 20, 32, false, true}};
         }},
        // Glass: a curtain wall with thin mullions and a spandrel at each floor.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y + 54, 64, 10, 0.9f);
             Shade(p, x, y, 3, 64, 1.1f);
             Shade(p, x + 32, y, 2, 54, 1.1f);
         },
         [](int, int, Rng&) {
             return std::vector<Pane>{{3, 0, 29, 54}, {34, 0, 30, 54}};
         }},
        // Stucco: small windows with deep reveals; some bays are blank.
        {[](Painter& p, float x, float y, Rng&) { Shade(p, x + 20, y + 46, 26, 3, 0.8f); },
         [](int column, int row, Rng& rng) {
             if ((column + row) % 3 == 0 && rng.Chance(0.6f))
                 return std::vector<Pane>{};
             return Single(20, 18, 26, 28);
         }},
        // Office: window bands with a mullion in each bay.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y + 44, 64, 20, 1.0f);
             Shade(p, x, y + 44, 64, 2, 0.75f);
         },
         [](int, int, Rng&) {
             return std::vector<Pane>{{0, 6, 31, 38}, {33, 6, 31, 38}};
         }},
        // Balcony: white slabs with a rail, glass behind.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y + 50, 64, 8, 1.15f);
             Shade(p, x, y + 58, 64, 3, 0.7f);
             Shade(p, x, y + 40, 64, 2, 1.05f);
         },
         [](int, int, Rng&) {
             return std::vector<Pane>{{2, 0, 60, 40}, {2, 42, 60, 8}};
         }},
        // Garage: ribbed roller doors under a fascia.
        {[](Painter& p, float x, float y, Rng&) {
             Shade(p, x, y, 64, 12, 0.7f);
             for (float rib = 16; rib < 64; rib += 4)
                 Shade(p, x + 5, y + rib, 54, 1.5f, 0.7f);
             Shade(p, x + 3, y + 12, 2, 52, 0.5f);
             Shade(p, x + 59, y + 12, 2, 52, 0.5f);
         },
         [](int, int, Rng&) { return std::vector<Pane>{}; }},
        // Signs and posters are painted by PaintSigns.
        {[](Painter&, float, float, Rng&) {}, [](int, int, Rng&) { return std::vector<Pane>{}; }},
        {[](Painter&, float, float, Rng&) {}, [](int, int, Rng&) { return std::vector<Pane>{}; }},
        {[](Painter&, float, float, Rng&) {}, [](int, int, Rng&) { return std::vector<Pane>{}; }},
        // Paving: slabs of two sizes in slightly different greys, with darker joints.
        {[](Painter& p, float x, float y, Rng& rng) {
             Shade(p, x, y, 64, 64, 0.8f);
             for (float row = 0; row < 64; row += 16) {
                 const float offset = static_cast<int>(row / 16) % 2 ? 16 : 0;
                 for (float column = -offset; column < 64; column += 32)
                     Shade(p, x + std::max(0.0f, column) + 1, y + row + 1, 30 - (column < 0 ? offset : 0), 14,
                           rng.Range(0.92f, 1.04f));
             }
         },
         [](int, int, Rng&) { return std::vector<Pane>{}; }},
    }};
    return arts;
}

struct Sign {
    const char* text;
    Color board;
    Color letters;
};
using Signs = std::vector<Sign>;
/// Our own brands: a fuel chain, a garage and a car wash, and a hotel's neon. In the order of SignRow.
const Signs kSigns{{
    {"SUNPUMP", Color::Hex(0xD8342C), Color::Hex(0xFFF3D6)},
    {"AXLEWORKS", Color::Hex(0x1F4E9C), Color::Hex(0xFFD23F)},
    {"BUBBLEBAY", Color::Hex(0x16A3B8), Color::Hex(0xFFFFFF)},
    {"PARADISO", Color::Hex(0x2A1840), Color::Hex(0xFF5FC8)},
}};
/// What billboards advertise.
const Signs kPosters{{
    {"CRESTCOLA", Color::Hex(0xC8102E), Color::Hex(0xFFFFFF)},
    {"SURF 88 FM", Color::Hex(0xFF8A00), Color::Hex(0x10305A)},
    {"MOONLIGHT DINER", Color::Hex(0x0E6E6E), Color::Hex(0xFFC6E8)},
    {"STUDIO NINE", Color::Hex(0x141414), Color::Hex(0xF2C14E)},
}};
/// What the shops are, in the order that kShopSignCount gives.
const Signs kShopSigns{{
    {"CAFE", Color::Hex(0x2F5D50), Color::Hex(0xF7E7C6)},
    {"DELI", Color::Hex(0xF2E9D8), Color::Hex(0x9E2B2B)},
    {"PIZZA", Color::Hex(0x9E2B2B), Color::Hex(0xFFFFFF)},
    {"BAKERY", Color::Hex(0xF4D9A6), Color::Hex(0x5A3A22)},
    {"TRATTORIA", Color::Hex(0x1F3B2C), Color::Hex(0xF1E6CF)},
    {"GELATO", Color::Hex(0xF8C8D8), Color::Hex(0x2F5D8A)},
    {"TACOS", Color::Hex(0xF2B233), Color::Hex(0x3A1F5C)},
    {"SURF SHOP", Color::Hex(0x23A6C9), Color::Hex(0xFFFFFF)},
}};

/// Boards in rows of `columns`, one to a share of a row of cells.
void PaintSigns(Canvas& canvas, const Signs& signs, int columns) {
    Painter& glow = canvas.glow;
    const float width = static_cast<float>(kLayerPixels) / static_cast<float>(columns);
    for (int index = 0; index < std::ssize(signs); ++index) {
        const Sign& sign = signs[index];
        const float left = static_cast<float>(index % columns) * width;
        const float top = static_cast<float>(index / columns * kCellPixels);
        const Vec2 middle{left + width / 2, top + kCellPixels / 2.0f};
        canvas.Opening(left, top, width, kCellPixels, sign.board);
        canvas.colour.SetColor(sign.letters)
            .Text(sign.text, middle, 40, Painter::Align::Centre, true, width - 16)
            .Fill();
        glow.SetColor(sign.board.Scaled(0.35f).WithAlpha(0.2f)).Rect(left, top, width, kCellPixels).Fill();
        glow.SetColor(sign.letters.WithAlpha(0.2f))
            .Text(sign.text, middle, 40, Painter::Align::Centre, true, width - 16)
            .Fill();
    }
}

std::pair<Bitmap, Bitmap> PaintLayer(Facade facade) {
    Canvas canvas;
    Painter& colour = canvas.colour;
    Painter& glow = canvas.glow;
    if (facade == Facade::Signs || facade == Facade::Posters) {
        PaintSigns(canvas, facade == Facade::Signs ? kSigns : kPosters, 1);
        return canvas.Finish();
    }
    if (facade == Facade::ShopSigns) {
        PaintSigns(canvas, kShopSigns, 2);
        return canvas.Finish();
    }
    const LayerArt& art = Arts()[static_cast<int>(facade)];
    Rng rng(static_cast<std::uint64_t>(facade) * 7919 + 17);
    for (int row = 0; row < kCellsPerLayer; ++row) {
        for (int column = 0; column < kCellsPerLayer; ++column) {
            const float x = static_cast<float>(column * kCellPixels), y = static_cast<float>(row * kCellPixels);
            art.wall(colour, x, y, rng);
            for (Pane pane : art.panes(column, row, rng)) {
                if (pane.width <= 0)
                    continue;
                pane.x += x;
                pane.y += y;
                if (facade == Facade::Shutters) {
                    const Color green = Color::Hex(rng.Chance(0.5f) ? 0x3F6B45 : 0x5B7A3A);
                    canvas.Opening(pane.x - 9, pane.y, 8, pane.height, green);
                    canvas.Opening(pane.x + pane.width + 1, pane.y, 8, pane.height, green);
                }
                const bool curtain = facade == Facade::Glass || facade == Facade::Office || facade == Facade::Balcony;
                const Pane glass{pane.x + 1, pane.y + 1, pane.width - 2, pane.height - 2};
                if (pane.shop) {
                    // A frame in the shop front's own colour, a dim interior with shelves, and a transom.
                    Shade(colour, pane.x - 2, pane.y - 2, pane.width + 4, pane.height + 4, 0.55f);
                    canvas.Glass(glass, 0);
                    for (float shelf = glass.y + glass.height * 0.45f; shelf < glass.y + glass.height - 3; shelf += 7)
                        canvas.Opening(glass.x + 2, shelf, glass.width - 4, 1.5f, Color::Hex(0x4A5260));
                    canvas.Opening(glass.x, glass.y + glass.height * 0.22f, glass.width, 1.5f, Color::Hex(0x2A2F38));
                } else {
                    canvas.Opening(pane.Grown(1), kFrame);
                    canvas.Glass({glass.x, glass.y, glass.width, glass.height, false, pane.arched}, curtain ? 0.6f : 0);
                    // Some blinds are down, part way.
                    if (!curtain && rng.Chance(kBlindShare))
                        canvas.Opening(glass.x, glass.y, glass.width, glass.height * rng.Range(0.2f, 0.6f),
                                       rng.Chance(0.5f) ? Color::Hex(0xE8DFC8) : Color::Hex(0xC9D3D8));
                }
                const bool lit = rng.Chance(pane.shop ? kLitShopShare : kLitShare);
                const Color light = pane.shop ? rng.Pick(kShopLights) : rng.Chance(0.7f) ? kWarmLight : kCoolLight;
                const float strength = pane.shop ? rng.Range(0.28f, 0.5f) : rng.Range(0.5f, 0.9f);
                glow.SetReplace(true).SetColor(lit ? light.Scaled(strength).WithAlpha(kGlassGloss)
                                                   : kBlack.WithAlpha(kGlassGloss));
                pane.Trace(glow).Fill().SetReplace(false);
            }
        }
    }
    return canvas.Finish();
}

} // namespace

std::shared_ptr<Material> BuildingMaterial() {
    // Every city wears these facades, and painting them is a tenth of a city's load: they are kept for the game.
    struct Kept {
        std::shared_ptr<Material> material;
    };
    std::shared_ptr<Material>& kept = Global<Kept>().material;
    if (kept)
        return kept;
    return kept = Resources::Cached<Material>("Buildings", [] {
               // Each layer has its own random numbers, so they can be painted side by side.
               std::vector<Bitmap> colours(static_cast<int>(Facade::Count)), glows(colours.size());
               ParallelFor(static_cast<int>(Facade::Count), [&](int layer) {
                   std::tie(colours[layer], glows[layer]) = PaintLayer(static_cast<Facade>(layer));
               });
               Material material("Buildings");
               material.SetTexture(property::kMainTexture, std::make_shared<Texture>(std::move(colours)));
               material.SetTexture(property::kGlowTexture, std::make_shared<Texture>(std::move(glows)));
               material.SetFloat(property::kGlowStrength, 0);
               return material;
           });
}

} // namespace fc::content::buildings
