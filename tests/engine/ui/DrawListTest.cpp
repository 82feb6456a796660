/*
 * Builds small scenes on the fixture's canvas, has DrawCanvases turn them into a DrawList and
 * judges the triangles and batches left there. What is hidden, masked or cut away shows as missing
 * area; what is drawn together shows in the number and order of batches. One list serves all draws
 * of a test, which counts on DrawCanvases replacing its contents each time. Loops over cases
 * either reuse one widget or destroy the case's root, so that nothing of one case counts in the
 * next.
 */
#include "engine/ui/draw/DrawList.h"

#include "CanvasFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/draw/DrawCanvases.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace fc::ui {
namespace {

class DrawListTest : public CanvasFixture {
protected:
    // Adds up the triangles in square pixels, without regard to blending: where two shapes
    // overlap, both count. The absolute value keeps triangles wound opposite ways from cancelling
    // each other.
    float DrawnArea() {
        DrawCanvases(list);
        const auto corner = [this](std::size_t index) {
            const DrawList::Vertex& vertex = list.Vertices()[list.Indices()[index]];
            return Vec2{vertex.x, vertex.y};
        };
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3)
            area += std::abs(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }

    DrawList list;
};

TEST_F(DrawListTest, ARoundMaskLeavesADiscOfATurnedChild) {
    auto& window = Add<Rect>(canvas, {200, 200});
    window.masksChildren = true;
    window.maskRadius = kRound;
    // The square's sides lie 450 from the centre at whatever angle, so it covers the whole disc of
    // radius 100 and only the mask shapes the result, about 31416. The tolerance leaves room for a
    // rim made of straight edges.
    Add<Image>(window.Owner(), {900, 900}).Owner().SetLocalEulerAngles({0, 0, 30});
    EXPECT_NEAR(DrawnArea(), kPi * 100 * 100, 200);
}

TEST_F(DrawListTest, AMaskedShapeIsCutIntoShortTriangles) {
    // A fan from one point of the disc's rim would be slivers across it, each shaded along its whole length: their
    // edges add up to some seventy diameters.
    auto& window = Add<Rect>(canvas, {200, 200});
    window.masksChildren = true;
    window.maskRadius = kRound;
    Add<Image>(window.Owner(), {900, 900});
    DrawCanvases(list);
    float edges = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3)
        for (std::size_t side = 0; side < 3; ++side) {
            const DrawList::Vertex& a = list.Vertices()[list.Indices()[i + side]];
            const DrawList::Vertex& b = list.Vertices()[list.Indices()[i + (side + 1) % 3]];
            edges += std::hypot(b.x - a.x, b.y - a.y);
        }
    // An edge between two triangles is counted for both. The limit is 40 diameters of 200, or
    // 8000, well below a fan's.
    EXPECT_LT(edges, 40 * 200);
}

TEST_F(DrawListTest, AFilledImageShowsThatShareOfItself) {
    auto& image = Add<Image>(canvas, {200, 200});
    using From = Image::FillFrom;
    for (const From from : {From::Left, From::Bottom, From::TopClockwise})
        for (const float amount : {0.0f, 0.25f, 0.75f}) {
            image.fillFrom = from;
            image.fillAmount = amount;
            // Zero must leave nothing, a quarter 10000 of the 40000 and three quarters 30000, from
            // whichever side it fills.
            EXPECT_NEAR(DrawnArea(), 200 * 200 * amount, 1);
        }
}

TEST_F(DrawListTest, TextIconsAndShapesShareOneDrawCallEvenAfterTheAtlasOverflows) {
    Add<Image>(canvas, {100, 100}).radius = 20;
    Add<Image>(canvas, {50, 50}).sprite = Sprite::Icon("taxi");
    auto& text = Add<Text>(canvas);
    text.text = "TAXI";
    text.size = 300;
    // The least that any larger size may cover: a letter dropped when the atlas runs out of room
    // would bring the sum below it.
    const float area = DrawnArea();
    for (text.size = 301; text.size < 400; ++text.size)
        ASSERT_GE(DrawnArea(), area);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawListTest, ShapesOfAKindAreDrawnTogetherUnlessSomethingBetweenOverlapsThem) {
    using Source = DrawList::Source;
    const auto button = [&](Vec2 offset) {
        auto& plate = Add<Image>(canvas, {100, 100}, offset);
        plate.radius = kRound;
        plate.haloReach = 10;
        plate.borderWidth = 2;
        Add<Image>(plate.Owner(), {50, 50}).sprite = Sprite::Icon("taxi");
    };
    // A row of buttons apart from each other: their plates together, then their icons.
    for (int i = 0; i < 6; ++i)
        button({-750 + 300.0f * static_cast<float>(i), 0});
    // Centres are 300 apart and a plate with its halo spans about 120, so no plate touches a
    // neighbour's icon and the order between them is free.
    DrawCanvases(list);
    std::vector<Source> sources;
    for (const DrawList::Batch& batch : list.Batches())
        sources.push_back(batch.source);
    EXPECT_EQ(sources, (std::vector{Source::Panel, Source::Atlas}));

    // One more over the first one's icon must come after it.
    button({-730, 10});
    // The new plate spans -780 to -680 and the first icon -775 to -725. Drawn along with the
    // earlier plates it would end up under that icon, so a second pair of batches is needed.
    DrawCanvases(list);
    sources.clear();
    for (const DrawList::Batch& batch : list.Batches())
        sources.push_back(batch.source);
    EXPECT_EQ(sources, (std::vector{Source::Panel, Source::Atlas, Source::Panel, Source::Atlas}));
}

TEST_F(DrawListTest, AShapeWhollyUnderAnOpaqueOneIsLeftOut) {
    struct Case {
        float topAlpha;
        float topSide;
        float topRadius;
        bool bottomLeftOut;
    };
    const Case cases[] = {
        {1, 500, 0, true},       // covered by a plain opaque square
        {0.99f, 500, 0, false},  // what shows through counts
        {1, 300, 0, false},      // the bottom one reaches beyond it
        {1, 500, kRound, false}, // a disc is opaque only in places
    };
    for (const Case& each : cases) {
        GameObject& root = canvas.CreateChild("Case");
        auto& bottom = Add<Image>(root, {400, 400});
        bottom.color = Color{1, 0, 0, 0.5f};
        auto& top = Add<Image>(root, {each.topSide, each.topSide});
        top.color.a = each.topAlpha;
        top.radius = each.topRadius;
        bottom.Owner().SetActive(false);
        // With the lower square off, this is the upper one's area alone. What the second draw adds
        // is the lower one's share: 0 when it is left out, 160000 when it is drawn.
        const float topAlone = DrawnArea();
        bottom.Owner().SetActive(true);
        EXPECT_NEAR(DrawnArea() - topAlone, each.bottomLeftOut ? 0 : 400 * 400, 1)
            << each.topAlpha << " " << each.topSide << " " << each.topRadius;
        DestroyImmediate(&root);
    }
}

TEST_F(DrawListTest, AnOpaquePictureIsDrawnUnblendedAndHidesWhatItCovers) {
    const Bitmap opaque(32, 32, kWhite);
    Bitmap holed = opaque;
    // One half-clear texel is enough to make the whole picture blended.
    holed.Set(5, 5, kWhite.WithAlpha(0.5f));
    struct Case {
        const Bitmap& bitmap;
        Color tint;
        bool opaque;
    };
    const Case cases[] = {{opaque, kWhite, true}, {holed, kWhite, false}, {opaque, kWhite.WithAlpha(0.9f), false}};
    for (const Case& each : cases) {
        GameObject& root = canvas.CreateChild("Case");
        Add<Image>(root, {300, 300}).color = Color{1, 0, 0, 0.5f};
        auto& picture = Add<Image>(root, {400, 400});
        picture.sprite = std::make_shared<Texture>(each.bitmap);
        picture.color = each.tint;
        DrawCanvases(list);
        ASSERT_FALSE(list.Batches().empty());
        EXPECT_EQ(list.Batches().back().blended, !each.opaque);
        // The smaller square lies wholly under the picture: hidden, it leaves one batch; showing
        // through, it adds its own.
        EXPECT_EQ(list.Batches().size(), each.opaque ? 1u : 2u);
        DestroyImmediate(&root);
    }
}

TEST_F(DrawListTest, APictureIsDrawnOnlyWhereItsTexelsCanShow) {
    // A picture of 64 by 64 texels, clear but for the 8 by 8 at its top left, shown one texel to a pixel.
    Bitmap corner(64, 64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            corner.Set(x, y, kWhite);
    struct Case {
        const char* what;
        Bitmap bitmap;
        bool repeat;
        Gradient paint;
        float least, most;
    };
    const Gradient flat = Gradient::Flat(kWhite);
    // What shows, with the few texels round it that filtering blends in.
    const float shown = 8 * 8;
    // Eight texels more on each of the two sides where the corner meets clear ones.
    const float shownAndRound = 16 * 16;
    const Case cases[] = {
        {"corner", corner, false, flat, shown, shownAndRound},
        {"clear", Bitmap(64, 64), false, flat, 0, 0},
        {"repeating, so the far sides show too", corner, true, flat, 64 * 64, 64 * 64},
        {"shaded, so the corners keep their colours", corner, false, {kWhite, kBlack}, 64 * 64, 64 * 64},
    };
    auto& image = Add<Image>(canvas, {64, 64});
    for (const Case& each : cases) {
        image.sprite = std::make_shared<Texture>(each.bitmap, TextureOptions{.repeat = each.repeat});
        image.shade = each.paint;
        const float area = DrawnArea();
        // The slack of one lets a bound be met exactly: for the clear picture an area of 0 lies
        // between -1 and 1.
        EXPECT_GT(area, each.least - 1) << each.what;
        EXPECT_LT(area, each.most + 1) << each.what;
    }
}

} // namespace
} // namespace fc::ui
