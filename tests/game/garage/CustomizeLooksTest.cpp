/*
 * Plays the customisation screen and keeps pictures of it in many states. Two tests walk through
 * the tabs, one for each window shape and one for each language, and between them inspect the
 * visible widgets for clipping, missing glyphs or a place outside the window. The other two judge
 * nothing beyond the fixture's own waits: they bring up purchases, the question, a two-tone car
 * and the separate rims and plate screens, and leave the pictures to be looked at.
 */
#include "engine/core/Screen.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/text/SuportedLanguages.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/CustomizeFixture.h"
#include "support/WindowShapes.h"

namespace fc {
namespace {

using CustomizeLooksTest = CustomizeFixture;

TEST_F(CustomizeLooksTest, EveryTabFitsEveryWindowShape) {
    OpenCustomization();
    for (const WindowShape& shape : kWindowShapes) {
        // The size is set before the tabs are clicked, so each tab is laid out, tapped and drawn
        // at the shape under test.
        Screen::SetSize(shape.width, shape.height);
        for (const char* tab : {"PerformanceTab", "PaintTab", "RimsTab", "PlateTab"}) {
            ClickAndSettle(tab, 1.5f);
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
                EXPECT_FALSE(widget.clipped) << widget.name << " in " << tab << " at " << shape.name;
                if (widget.pressable) {
                    EXPECT_TRUE(widget.box.min.x >= 0 && widget.box.min.y >= 0 && widget.box.max.x <= shape.width &&
                                widget.box.max.y <= shape.height)
                        << widget.name << " in " << tab << " at " << shape.name;
                }
            }
            KeepPicture(Shoot(shape.width, shape.height), std::string("Customize-") + tab + "-" + shape.name);
        }
        ClickAndSettle("PerformanceTab");
    }
}

TEST_F(CustomizeLooksTest, EveryTabReadsInEveryLanguage) {
    // OpenScreen starts a game only when no GameManager exists; starting it here lets the language
    // be set in a running game.
    StartGame();
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        TextLoaderManager::SetCurrentLanguage(language);
        OpenCustomization();
        for (const char* tab : {"PerformanceTab", "PaintTab", "RimsTab", "PlateTab"}) {
            ClickAndSettle(tab, 1);
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
                EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                    << widget.name << " '" << widget.text << "' in " << tab << " in " << EnumName(language);
        }
        ClickAndSettle("PaintTab");
        // An unbought colour is what makes the part button ask; without it the rims would be
        // selected with no question.
        Drag("ColorPicker", {0.5f, 0.5f});
        ClickAndSettle("RimsColorButton", 1);
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                << widget.name << " '" << widget.text << "' in the question in " << EnumName(language);
        KeepPicture(Shoot(), "Customize-Question-" + EnumName(language));
    }
}

TEST_F(CustomizeLooksTest, PurchasesAndTheQuestionReadWell) {
    OpenCustomization();
    Click("BuyButton");
    RunFor(0.3f);
    KeepPicture(Shoot(), "Customize-LevelUp");
    RunFor(1.5f);
    // The first click above bought level 1, so rounds 1 and 2 of this loop buy the second and
    // third.
    for (int level = 1; level < 3; ++level)
        ClickAndSettle("BuyButton", 1.5f);
    KeepPicture(Shoot(), "Customize-Maxed");

    ClickAndSettle("RimsTab");
    ClickAndSettle("NextRimButton", 1.5f);
    KeepPicture(Shoot(), "Customize-RimForSale");
    Status().SetTotalCoins(10);
    RunFor(0.1f);
    KeepPicture(Shoot(), "Customize-TooDear");
    Status().SetTotalCoins(5000);

    ClickAndSettle("PaintTab");
    Drag("ColorPicker", {0.15f, 0.25f});
    ClickAndSettle("CallipersButton", 1.5f);
    KeepPicture(Shoot(), "Customize-Question");
}

TEST_F(CustomizeLooksTest, TheScreensOfTheirOwnAndATwoToneCar) {
    StartGame();
    CarDealer::BuyCar(CarName::ChevroletBelAir);
    Status().SetGameMode(GameMode::Uber);
    OpenCustomization();
    ClickAndSettle("PaintTab", 1.5f);
    KeepPicture(Shoot(), "Customize-TwoTone");
    // Replaces the customisation screen in the running game, and puts the wallet back to the
    // default amounts.
    OpenScreen("RimsInterface", "NextButton");
    ClickAndSettle("NextButton", 1.5f);
    KeepPicture(Shoot(), "Customize-RimsScreen");
    OpenScreen("NumberPlateInterface", "PlateField");
    RunFor(1.5f);
    KeepPicture(Shoot(), "Customize-PlateScreen");
}

} // namespace
} // namespace fc
