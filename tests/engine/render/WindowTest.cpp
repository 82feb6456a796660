/*
 * Opens windows that draw into memory and windows on a virtual display, and checks their size and
 * which kinds can be open together. Block scope decides when each window closes, which the order
 * of openings depends on.
 */
#include "engine/render/Window.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

class WindowTest : public EngineTest {};

TEST_F(WindowTest, OpensOnADisplayAfterAPictureInMemoryAndThePicturesGoOn) {
    EXPECT_EQ(TestWindow().Width(), 1280);
    {
        // Declared before the window, so it is destroyed after it.
        const VirtualDisplay display;
        const Window window({.title = "Window"});
        EXPECT_EQ(window.Width(), 1280);
    }
    EXPECT_EQ(TestWindow().Height(), 720);
    EXPECT_EQ(Snapshot({0, 2, -6}, {0, 0, 0}, 64, 36).Width(), 64);
}

TEST_F(WindowTest, OpensWholeOnADisplaySmallerThanItAndKeepsItsShape) {
    const VirtualDisplay display("1024x768");
    const Window window({.title = "Window"});
    EXPECT_LE(window.Width(), 1024);
    EXPECT_LE(window.Height(), 768);
    // 1280 by 720 is too wide for 1024, so both sides must shrink together: 1024 wide means 576
    // high.
    EXPECT_NEAR(static_cast<float>(window.Width()) / static_cast<float>(window.Height()), 16.0f / 9, 0.01f);
}

TEST_F(WindowTest, SaysWhyAWindowOfTheOtherKindCannotOpenBesideOne) {
    const VirtualDisplay display;
    {
        const Window inMemory({.offscreen = true});
        EXPECT_THROW(
            {
                try {
                    const Window onDisplay({.title = "Window"});
                } catch (const WindowError& error) {
                    EXPECT_STREQ(error.what(), "A window on the display cannot open beside one that draws into memory");
                    // Rethrown so that EXPECT_THROW still sees the exception once its text is
                    // checked.
                    throw;
                }
            },
            WindowError);
    }
    const Window onDisplay({.title = "Window"});
    EXPECT_THROW(Window({.offscreen = true}), WindowError);
}

} // namespace
} // namespace fc
