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

} // namespace
} // namespace fc
