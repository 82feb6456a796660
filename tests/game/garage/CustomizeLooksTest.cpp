#include "game/catalogue/CarDealer.h"
#include "game/garage/CustomizeFixture.h"

namespace fc {
namespace {

using CustomizeLooksTest = CustomizeFixture;

TEST_F(CustomizeLooksTest, EveryTabFitsTheWindow) {
    OpenCustomization();
    for (const char* tab : {"PerformanceTab", "PaintTab", "RimsTab", "PlateTab"}) {
        ClickAndSettle(tab, 1.5f);
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            EXPECT_FALSE(widget.clipped) << widget.name << " in " << tab;
        KeepPicture(Shoot(), std::string("Customize-") + tab);
    }
}

TEST_F(CustomizeLooksTest, PurchasesAndTheQuestionReadWell) {
    OpenCustomization();
    Click("BuyButton");
    RunFor(0.3f);
    KeepPicture(Shoot(), "Customize-LevelUp");
    RunFor(1.5f);
    for (int level = 1; level < 3; ++level)
        ClickAndSettle("BuyButton", 1.5f);
    KeepPicture(Shoot(), "Customize-Maxed");

    ClickAndSettle("RimsTab");
    ClickAndSettle("NextRimButton", 1.5f);
    KeepPicture(Shoot(), "Customize-RimForSale");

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
    OpenScreen("RimsInterface", "NextButton");
    ClickAndSettle("NextButton", 1.5f);
    KeepPicture(Shoot(), "Customize-RimsScreen");
    OpenScreen("NumberPlateInterface", "PlateField");
    RunFor(1.5f);
    KeepPicture(Shoot(), "Customize-PlateScreen");
}

} // namespace
} // namespace fc
