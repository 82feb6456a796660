/*
 * Draws the same rounded panel twice, once as a single shape and once as halo, fill and border in
 * turn, and compares the two pictures pixel by pixel. One widget serves both shots and a flag
 * picks the way of drawing, so size, layers and turn are the same in each. A shot clears the
 * window to a fixed colour, runs the interface pass and reads the window back. The difference is
 * then held to a small limit, wider for a turned panel.
 */
#include "CanvasFixture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/InterfacePass.h"
#include "engine/ui/widgets/Image.h"
#include "support/Snapshot.h"

#include <algorithm>
#include <cstdlib>

namespace fc::ui {
namespace {

/// A rounded rectangle drawn either as one panel or as its halo, fill and border one after another.
class Layered final : public Widget {
public:
    float radius = 0;
    DrawList::Layers layers;
    bool asOneShape = true;

    void Draw(DrawList& list, const Box& box) override {
        if (asOneShape)
            return list.Panel(box, radius, layers);
        // The order matters, since each layer is blended over those before it: halo at the bottom,
        // border on top. A reach or width of 0 leaves that layer out, as in "an outline alone" and
        // "a glow alone".
        if (layers.haloReach > 0)
            list.Halo(box, radius, layers.haloReach, layers.halo);
        list.Fill(box, radius, layers.fill);
        if (layers.borderWidth > 0)
            list.Outline(box, radius, layers.borderWidth, layers.border);
    }
};

class PanelLooksTest : public CanvasFixture {
protected:
    PanelLooksTest() { Screen::SetSize(1280, 720); }

    Bitmap Shoot() {
        TestWindow();
        // Many of the layers are partly transparent, so this colour shows through them and is part
        // of what is compared.
        glClearColor(0.85f, 0.35f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        InterfacePass::Draw(1280, 720);
        return TestWindow().Capture();
    }
};

TEST_F(PanelLooksTest, APanelLooksAsItsLayersDrawnInTurn) {
    const Gradient glass{Color::Hex(0x1D2540, 0.66f), Color::Hex(0x0F1426, 0.72f)};
    const Gradient shadow{kBlack.WithAlpha(0.14f), kBlack.WithAlpha(0.45f)};
    const Gradient rim{kWhite.WithAlpha(0.3f), kWhite.WithAlpha(0.06f)};
    const Gradient gold{Color::Hex(0xFFDC45), Color::Hex(0xFFAD0A)};
    const Gradient clear = Gradient::Flat({0, 0, 0, 0});
    struct Case {
        const char* what;
        Vec2 size;
        float radius;
        DrawList::Layers layers;
        float turn = 0;
        Vec2 offset{};
    };
    const Case cases[] = {
        {"a glass button", {69, 69}, kRound, {glass, 3, rim, 12, shadow}},
        {"a window with a wide shadow", {420, 260}, 24, {gold, 3, rim, 56, Gradient::Flat(kBlack.WithAlpha(0.5f))}},
        {"a pill with a sideways fill", {300, 90}, kRound, {{gold.from, glass.to, true}, 4, rim, 0, {}}},
        {"an outline alone", {200, 120}, 16, {clear, 4, Gradient::Flat(kWhite), 0, {}}},
        {"a glow alone", {120, 120}, kRound, {clear, 0, {}, 20, Gradient::Flat(Color::Hex(0xFFC800, 0.45f))}},
        {"a square with a border wider than its corners", {150, 150}, 2, {gold, 10, rim, 8, shadow}},
        {"a large corner", {900, 700}, 400, {glass, 6, rim, 30, shadow}},
        {"a turned card", {260, 160}, 20, {gold, 3, rim, 16, shadow}, 30},
        {"between pixels", {101, 57}, 18, {glass, 2, rim, 10, shadow}, 0, {0.4f, 0.3f}},
    };
    for (const Case& each : cases) {
        GameObject& root = canvas.CreateChild("Case");
        auto& panel = Add<Layered>(root, each.size, each.offset);
        panel.radius = each.radius;
        panel.layers = each.layers;
        panel.Owner().SetLocalEulerAngles({0, 0, each.turn});
        const Bitmap oneShape = Shoot();
        panel.asOneShape = false;
        const Bitmap inTurn = Shoot();
        // The panel has to go before the next case, or it would still be in the next case's
        // pictures.
        DestroyImmediate(&root);

        int largest = 0;
        int offByMore = 0;
        for (int y = 0; y < oneShape.Height(); ++y)
            for (int x = 0; x < oneShape.Width(); ++x) {
                const Color a = oneShape.Get(x, y);
                const Color b = inTurn.Get(x, y);
                // Takes the channel that differs most, in steps of 255; alpha is not compared. Red
                // at 0.50 against 0.51 gives 2.55, which rounds to 3 and counts as off by more
                // than 2.
                const int off = static_cast<int>(
                    std::lround(255 * std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)})));
                largest = std::max(largest, off);
                offByMore += off > 2;
            }
        KeepPicture(oneShape, std::string("Panel-") + each.what);
        // Turned, the layers' slices do not meet exactly along the edges, where they leave a seam here and there.
        const bool turned = each.turn != 0;
        // Upright, no pixel may be off by more than 4 steps, and at most 40 pixels by 3 or 4.
        EXPECT_LE(largest, turned ? 48 : 4) << each.what;
        EXPECT_LE(offByMore, turned ? 400 : 40) << each.what;
    }
}

} // namespace
} // namespace fc::ui
