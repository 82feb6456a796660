/*
 * Tests the garage's two kinds of tab on a small widget built by hand, without starting the game.
 * Set-up makes one tab with a rect, a button, an image and a caption, and each test adds the
 * component it examines and wires it to these parts. Colours and widths change over time, so exact
 * comparisons come after enough frames for the animation to end.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/GameModeButton.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

constexpr Color kNormal = Color::Hex(0x202840), kSelected = Color::Hex(0xFFC61A);

class TabButtonsTest : public EngineTest {
protected:
    void SetUp() override {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<ui::Canvas>();
        tab = canvas.CreateChild("Tab");
        tab->AddComponent<ui::Rect>().size = {200, 76};
        tab->AddComponent<ui::Button>();
        image = tab->AddComponent<ui::Image>();
        text = tab->CreateChild("Caption").AddComponent<ui::Text>();
    }

    CategoryButton& MakeCategory() {
        auto& category = tab->AddComponent<CategoryButton>();
        category.image = image;
        category.text = text;
        category.normalButtonColor = kNormal;
        category.selectedButtonColor = kSelected;
        category.selectedContentColor = kNormal;
        // Listens to the tab's own OnClick and not to the button's onClick, so it counts the
        // clicks that the tab lets through.
        category.OnClick.Add(tab.Get(), [this] { ++clicks; });
        return category;
    }
    void Click() { tab->GetComponent<ui::Button>()->onClick.Raise(); }

    Ref<GameObject> tab;
    Ref<ui::Image> image;
    Ref<ui::Text> text;
    int clicks = 0;
};

TEST_F(TabButtonsTest, ACategoryTabLightsUpOnceAndRaisesOneClick) {
    CategoryButton& category = MakeCategory();
    category.Deselect();
    RunFor(0.5f);
    Click();
    // Comes in the same frame as the first click, before the colours have moved. Being selected
    // must therefore take effect at once, not at the end of the animation.
    Click();
    EXPECT_EQ(clicks, 1) << "a click on the selected tab does nothing";
    RunFor(0.5f);
    EXPECT_EQ(image->color, kSelected);
    EXPECT_EQ(text->color, kNormal);

    // Half way back, it turns round from where it is.
    category.Deselect();
    RunFor(category.animationDuration / 2);
    const Color between = image->color;
    EXPECT_NE(between, kNormal);
    category.Select();
    RunFrames(1);
    // Red is the channel in which the two colours differ most, 0x20 against 0xFF, so a jump to
    // either end would show up here best.
    EXPECT_NEAR(image->color.r, between.r, 0.05f);
    RunFor(0.5f);
    EXPECT_EQ(image->color, kSelected);
}

TEST_F(TabButtonsTest, AModeTabWidensWhenSelectedAndReturnsToItsOwnWidth) {
    auto& mode = tab->AddComponent<GameModeButton>();
    mode.image = image;
    mode.buttonText = text;
    mode.selectedButtonColor = kSelected;
    mode.normalButtonColor = kNormal;
    mode.Initialize("TAXI", false);
    EXPECT_EQ(mode.StartWidth(), 200);
    // The second round shows that the tab goes back to the width it had at Initialize. A start
    // width measured again from a changed rect would drift.
    for (int round = 0; round < 2; ++round) {
        mode.Select();
        RunFor(0.5f);
        EXPECT_EQ(tab->GetComponent<ui::Rect>()->size.x, mode.selectedWidth);
        EXPECT_EQ(image->color, kSelected);
        mode.Deselect();
        RunFor(0.5f);
        EXPECT_EQ(tab->GetComponent<ui::Rect>()->size.x, 200);
    }
    EXPECT_EQ(text->text, "TAXI");
}

} // namespace
} // namespace fc
