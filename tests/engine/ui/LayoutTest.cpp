/*
 * Checks sizes and places of laid out widgets and text against figures worked out by hand. The
 * canvas tests change a widget and read it with no frame in between, so the answers must already
 * take the change into account. The later tests build a TextLayout or a raster directly and need
 * no canvas; several compare a text holding characters without glyphs with the plain text it
 * should look like.
 */
#include "CanvasFixture.h"

#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/text/Unicode.h"
#include "engine/ui/widgets/Text.h"

namespace fc::ui {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, TheCanvasIsNeverSmallerThanTheReference) {
    auto& filler = Add<Rect>(canvas);
    // The scale is the lesser of 960 / 1920 and 720 / 1080, 0.5, so the canvas is 720 / 0.5 = 1440
    // high. The wide screen below gives 1260 / 0.5 = 2520 in the same way.
    Screen::SetSize(960, 720);
    EXPECT_EQ(filler.LaidOutSize(), Vec2(1920, 1440));
    Screen::SetSize(1260, 540);
    EXPECT_EQ(filler.LaidOutSize(), Vec2(2520, 1080));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAmongActiveFlexibleChildren) {
    auto& row = Add<LinearLayout>(canvas, {560, 100});
    row.padding = 20;
    row.spacing = 10;
    Add<Rect>(row.Owner(), {100, 30});
    Add<Rect>(row.Owner(), {999, 30}).Owner().SetActive(false);
    Add<Rect>(row.Owner()).flex = 1;
    auto& last = Add<Rect>(row.Owner());
    last.flex = 3;
    // 560 less two paddings of 20, two gaps of 10 and the fixed 100 leaves 400, shared 1 to 3. The
    // inactive child takes neither width nor gap.
    EXPECT_EQ(last.LaidOutSize(), Vec2(300, 60));
    EXPECT_FLOAT_EQ(last.ScreenBox().max.x, 960 + 280 - 20);
    // Flexible children ask for nothing here: 40 of padding, 20 of gaps and the fixed 100.
    EXPECT_FLOAT_EQ(row.PreferredWidth(), 160);
}

TEST_F(LayoutTest, AGridFillsFromTheTopLeft) {
    auto& grid = Add<GridLayout>(canvas, {210, 110});
    grid.spacing = {10, 10};
    Add<Rect>(grid.Owner());
    auto& second = Add<Rect>(grid.Owner());
    auto& third = Add<Rect>(grid.Owner());
    // Three children make two columns and two rows, with cells of (210 - 10) / 2 by (110 - 10) /
    // 2. The third starts the second row, so the second is one cell and gap to its right and one
    // above.
    EXPECT_EQ(third.LaidOutSize(), Vec2(100, 50));
    EXPECT_EQ(second.ScreenCenter() - third.ScreenCenter(), Vec2(110, 60));

    auto& frame = Add<Rect>(canvas, {20, 20}, {300, 300});
    frame.CenterOn(second);
    EXPECT_EQ(frame.ScreenCenter(), second.ScreenCenter());
}

TEST_F(LayoutTest, WrappedTextMakesItsColumnTaller) {
    auto& column = Add<LinearLayout>(canvas, {300, kAuto});
    column.vertical = true;
    column.GetRect().anchorMin = column.GetRect().anchorMax = {0.5f, 0.5f};
    auto& text = Add<Text>(column.Owner());
    text.wraps = true;
    text.text = "ONE";
    const float line = column.GetRect().LaidOutSize().y;
    // One text breaks at its blanks, one between characters without blanks, and one at a typed
    // line break.
    for (const char* twoLines : {"ONE TWO THREE FOUR FIVE", "出租车出租车出租车出租车", "A\nB"}) {
        text.text = twoLines;
        EXPECT_FLOAT_EQ(column.GetRect().LaidOutSize().y, 2 * line) << twoLines;
        EXPECT_FALSE(text.IsClipped());
    }
}

TEST_F(LayoutTest, TextShrinksBeforeItIsClipped) {
    auto& text = Add<Text>(canvas, {200, 40});
    Canvas::LayOutAll();
    text.text = "GESCHWINDIGKEIT";
    // Wider than its box at full size and still not clipped, so it must have been scaled down.
    EXPECT_GT(text.Measure(0, 0), 200);
    EXPECT_FALSE(text.IsClipped());
    text.text = std::string(200, 'W');
    EXPECT_TRUE(text.IsClipped());
}

TEST_F(LayoutTest, ATypedTextKeepsToOneLine) {
    // Too long for the field at any size on one line; a label would break the word in two to fit it.
    for (const bool singleLine : {false, true}) {
        auto& text = Add<Text>(canvas, {150, 80});
        text.singleLine = singleLine;
        text.text = "NOWHEREROOMNOWHERE";
        Canvas::LayOutAll();
        EXPECT_EQ(text.IsClipped(), singleLine) << "single line " << singleLine;
    }
}

TEST(TextLayoutTest, ColourTagsTakeNoRoomUnlessTheyAreMalformedOrSwitchedOff) {
    const TextLayout tagged("A<COLOR=#FF0000>B</COLOR>C", Font::Bold);
    ASSERT_EQ(tagged.letters.size(), 3u);
    EXPECT_EQ(tagged.letters[1].color, (Color{1, 0, 0}));
    EXPECT_FALSE(tagged.letters[2].color);
    // Nothing of an unfinished tag is swallowed: its 9 characters are letters.
    EXPECT_EQ(TextLayout("<color=#F", Font::Bold).letters.size(), 9u);
    EXPECT_EQ(TextLayout("<color=red>", Font::Bold, 0, false).letters.size(), 11u);
}

TEST(TextLayoutTest, EveryScriptOfTheGameHasGlyphsAndCapitals) {
    EXPECT_FALSE(TextLayout("ĞİßŒ Такси 出租车，택시", Font::BlackItalic).HasMissingGlyphs());
    EXPECT_TRUE(TextLayout("\U0001F695", Font::Regular).HasMissingGlyphs());
}

TEST(TextLayoutTest, ACharacterThatNoFontHasTakesNoRoomAndLeavesNoBox) {
    const TextLayout plain("ANN 7", Font::Bold);
    const TextLayout withEmoji("A\U0001F695NN \U0001F44D\U0001F3FD7\U0001F600", Font::Bold);
    EXPECT_TRUE(withEmoji.HasMissingGlyphs()) << "a test still finds it";
    EXPECT_EQ(withEmoji.letters.size(), 9u) << "one letter a character, for the caret";
    EXPECT_FLOAT_EQ(withEmoji.Width(), plain.Width());
    // The 7 is letter 7 here and letter 4 of the plain text, and both must stand at the same
    // place.
    EXPECT_FLOAT_EQ(withEmoji.letters[7].x, plain.letters[4].x);

    // Between two blanks, as in a name with an emoji for a middle word, one gap shows, with any spacing.
    for (const float tracking : {0.0f, 0.1f}) {
        const TextLayout name("ANN LEE", Font::Bold, tracking);
        // Three blanks parted only by emoji close up to the one blank of the plain name; the L is
        // letter 8 here and letter 4 there.
        const TextLayout named("ANN \U0001F600 \U0001F695 LEE", Font::Bold, tracking);
        EXPECT_EQ(named.letters.size(), 11u);
        EXPECT_FLOAT_EQ(named.Width(), name.Width()) << "tracking " << tracking;
        EXPECT_FLOAT_EQ(named.letters[8].x, name.letters[4].x);
        EXPECT_FLOAT_EQ(TextLayout("ANN \U0001F600LEE", Font::Bold, tracking).Width(), name.Width());
        EXPECT_GT(TextLayout("ANN  LEE", Font::Bold, tracking).Width(), name.Width()) << "typed blanks stay";
    }

    const Coverage drawn = RasterizeText("A\U0001F695NN \U0001F600", Font::Bold, 40);
    const Coverage expected = RasterizeText("ANN ", Font::Bold, 40);
    EXPECT_EQ(drawn.width, expected.width);
    EXPECT_EQ(drawn.pixels, expected.pixels) << "a number plate shows no box";
    EXPECT_EQ(ToUpper("straße такси i"), "STRASSE ТАКСИ I");
    EXPECT_EQ(ToUpper("iı", "tr"), "İI");
}

} // namespace
} // namespace fc::ui
