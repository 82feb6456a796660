#include "engine/render/texture/Painter.h"

#include "support/EngineTest.h"

namespace fc {
namespace {

TEST(Bitmap, APaintingKeepsItsStraightAlphaThroughAPngFile) {
    Painter painter(16, 8);
    const Bitmap painted = painter.SetColor({1, 0.5f, 0, 0.5f}).Rect(0, 0, 8, 4).Fill().ToBitmap();
    EXPECT_NEAR(painted.Get(2, 2).r, 1, 0.01f);
    EXPECT_NEAR(painted.Get(2, 2).g, 0.5f, 0.01f);
    EXPECT_NEAR(painted.Get(2, 2).a, 0.5f, 0.01f);
    EXPECT_EQ(painted.Get(2, 6).a, 0);

    const TempFolder folder;
    ASSERT_TRUE(painted.WritePng(folder.Path() + "/a.png"));
    EXPECT_EQ(Bitmap::ReadPng(folder.Path() + "/a.png"), painted);
    EXPECT_FALSE(Bitmap::ReadPng(folder.Path() + "/missing.png"));
    EXPECT_FALSE(painted.WritePng("/dev/full"));
}

} // namespace
} // namespace fc
