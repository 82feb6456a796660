/*
 * Covers pictures held in memory: painting and storing them as PNG, and halving them for mipmaps.
 * The first test paints a shape, writes it and reads it back; the second compares halved pictures
 * with hand-computed means and sizes.
 */
#include "engine/render/texture/Painter.h"

#include "support/EngineTest.h"

namespace fc {
namespace {

TEST(Bitmap, APaintingKeepsItsStraightAlphaThroughAPngFile) {
    Painter painter(16, 8);
    const Bitmap painted = painter.SetColor({1, 0.5f, 0, 0.5f}).Rect(0, 0, 8, 4).Fill().ToBitmap();
    EXPECT_NEAR(painted.Get(2, 2).r, 1, 0.01f);
    // Colour multiplied by alpha would read 0.25 here; straight alpha keeps the 0.5 that was set.
    EXPECT_NEAR(painted.Get(2, 2).g, 0.5f, 0.01f);
    EXPECT_NEAR(painted.Get(2, 2).a, 0.5f, 0.01f);
    EXPECT_EQ(painted.Get(2, 6).a, 0);

    const TempFolder folder;
    ASSERT_TRUE(painted.WritePng(folder.Path() + "/a.png"));
    EXPECT_EQ(Bitmap::ReadPng(folder.Path() + "/a.png"), painted);
    EXPECT_FALSE(Bitmap::ReadPng(folder.Path() + "/missing.png"));
    // This Linux device can be opened but refuses each write as if the disk were full, so failure
    // has to be noticed while writing and not just on opening.
    EXPECT_FALSE(painted.WritePng("/dev/full"));
}

TEST(Bitmap, EachMipmapLevelIsTheRoundedMeanOfTheTwoByTwoItCovers) {
    Bitmap picture(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.Data()[(y * 4 + x) * 4] = static_cast<std::uint8_t>(10 * (y * 4 + x) + 1);
    const Bitmap half = picture.Halved();
    ASSERT_EQ(half.Width(), 2);
    ASSERT_EQ(half.Height(), 1);
    // (1 + 11 + 41 + 51) / 4 = 26, and (21 + 31 + 61 + 71) / 4 = 46; the odd last row drops out, as a driver's does.
    EXPECT_EQ(half.Data()[0], 26);
    EXPECT_EQ(half.Data()[4], 46);

    // Down to a single pixel, whatever the shape; a side of one pixel stays one pixel.
    const struct {
        int width, height, halfWidth, halfHeight;
    } kShapes[] = {{1, 1, 1, 1}, {1, 5, 1, 2}, {7, 1, 3, 1}, {2, 2, 1, 1}};
    // Sides are halved and rounded down but never below 1: 5 gives 2, 7 gives 3, and 1 stays 1.
    for (const auto& [width, height, halfWidth, halfHeight] : kShapes) {
        const Bitmap smaller = Bitmap(width, height, Color{0.2f, 0.4f, 0.6f, 1}).Halved();
        EXPECT_EQ(smaller.Width(), halfWidth) << width << " x " << height;
        EXPECT_EQ(smaller.Height(), halfHeight) << width << " x " << height;
        EXPECT_EQ(smaller.Get(0, 0).ToHex(), Color(0.2f, 0.4f, 0.6f, 1).ToHex()) << "a flat colour stays as it is";
    }
}

} // namespace
} // namespace fc
