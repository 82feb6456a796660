/*
 * Opens the company's popups one by one over the title screen and checks their widgets, first in
 * each window shape and then in each language. The fixture builds a player with large figures and
 * two cars at work, so that the popups have long numbers and real content to fit. Each look goes
 * through the same round: Open, let the interface settle, inspect the visible widgets, draw a
 * picture, CloseAll. The popups share one running game, so a popup left open would show up in the
 * checks of the next.
 */
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/draw/InterfacePass.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/CompanyManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/SuportedLanguages.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/menus/StatisticsPopup.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

/// One look of a popup: the popup, and the panel that the statistics open on.
struct Page {
    PopupNames popup;
    // Matters to the statistics popup alone; the other entries of kPages carry 0 here, and Open
    // hands it on without effect on what they show.
    int panel = StatisticsPopup::kPlayerPanel;
    const char* name;
};

// The name goes into picture names and failure messages, so it has to differ between entries: the
// statistics popup appears four times and is told apart by panel and name only.
constexpr Page kPages[] = {
    {PopupNames::CompanyCreationPopup, 0, "Creation"},
    {PopupNames::CompanyLogosPopup, 0, "Logos"},
    {PopupNames::ClaimShiftProfitPopup, 0, "Claim"},
    {PopupNames::ClaimAllShiftProfitPopup, 0, "ClaimAll"},
    {PopupNames::StatisticsPopup, StatisticsPopup::kPlayerPanel, "Statistics-Player"},
    {PopupNames::StatisticsPopup, StatisticsPopup::kCarPanel, "Statistics-Car"},
    {PopupNames::StatisticsPopup, StatisticsPopup::kCompanyPanel, "Statistics-Company"},
    {PopupNames::StatisticsPopup, StatisticsPopup::kCompanyInfoPanel, "Statistics-CompanyInfo"},
};

/// The company's popups over the title screen, with a fleet at work and a player of some standing.
class CompanyLooksTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Status().SetRateSeen(true);
        // Figures of many digits, so that the statistics have to fit wide numbers and not just
        // zeros.
        Status().SetTotalXP(123'456);
        Status().SetAllTimeMoney(98'765'432);
        Status().SetAllTimeCoins(54'321);
        Status().SetDistanceTraveled(12'345.6f);
        Status().SetPlayTime(3.5e6f);
        CompanyManager& company = Game().CompanyManager();
        company.CompanyCreated();
        CompanyManager::Data().CompanyName = "Midnight Express Cabs";
        CompanyManager::Data().TotalProfitMade = 1'234'567;
        // The limousine is bought before it is sent to work below, while the taxi is selected and
        // sent without being bought here.
        CarDealer::BuyCar(CarName::RollsRoycePhantom_Limousine);
        CarDealer::SelectCar(CarName::CrownVicTaxi);
        company.SendCarToWork(ToInt(CarName::CrownVicTaxi));
        company.SendCarToWork(ToInt(CarName::RollsRoycePhantom_Limousine));
        // Moves the clock on after both cars have been sent, so that their shifts have time behind
        // them when the claim popups open.
        WallClock::Advance(9 * 60);
        Game().AssetsLoader().Load("Garage", "TitleScreenInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        RunFor(4);
    }

    Bitmap Shoot(const WindowShape& shape) {
        // The scene is drawn first, the interface over it, and only then is the window read back;
        // in another order the picture would lack one of the two.
        TestRenderer().DrawFrame(shape.width, shape.height);
        ui::InterfacePass::Draw(shape.width, shape.height);
        return ScreenCapture::ReadWindow(shape.width, shape.height);
    }

    void Open(const Page& page) {
        // The panel is chosen before the popup is loaded, because the popup opens on whatever
        // default is set at that moment.
        StatisticsPopup::SetDefaultPanel(page.panel);
        Game().AssetsLoader().Load(EnumName(page.popup), Game().AssetsLoader().CurrentScreen());
        RunFor(1);
    }

    void CloseAll() {
        // Closes whatever is open without knowing its name, then runs a second so that the popups
        // are gone before the next one opens.
        for (GenericPopup* open : GameObject::FindComponents<GenericPopup>())
            open->ClosePopup();
        RunFor(1);
    }
};

TEST_F(CompanyLooksTest, EveryPopupFitsEveryWindowShape) {
    for (const Page& page : kPages) {
        Open(page);
        for (const WindowShape& shape : kWindowShapes) {
            // The popup stays open while the window changes, so this also tests that an open popup
            // lays itself out again; the run after it gives that time to happen.
            Screen::SetSize(shape.width, shape.height);
            RunFor(0.6f);
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
                EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                    << widget.name << " '" << widget.text << "' in " << page.name << " at " << shape.name;
                const bool inside = widget.box.min.x >= 0 && widget.box.min.y >= 0 && widget.box.max.x <= shape.width &&
                                    widget.box.max.y <= shape.height;
                // Only pressable widgets must lie wholly inside the window. A decoration may reach
                // past the edge, though its text must still be neither clipped nor short of
                // glyphs.
                EXPECT_TRUE(inside || !widget.pressable) << widget.name << " in " << page.name << " at " << shape.name;
            }
            KeepPicture(Shoot(shape), std::string("Company-") + page.name + "-" + shape.name);
        }
        CloseAll();
    }
}

TEST_F(CompanyLooksTest, EveryPopupReadsInEveryLanguage) {
    // One shape is enough here, as the test above covers the others; what varies is the length and
    // the script of the texts.
    Screen::SetSize(kWindowShapes[1].width, kWindowShapes[1].height);
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        // Set before the popups open, and each popup is opened afresh for each language, so its
        // texts are taken in that language.
        TextLoaderManager::SetCurrentLanguage(language);
        for (const Page& page : kPages) {
            Open(page);
            for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
                EXPECT_FALSE(widget.clipped || widget.missingGlyphs)
                    << widget.name << " '" << widget.text << "' in " << page.name << " in " << EnumName(language);
            if (page.popup == PopupNames::StatisticsPopup && page.panel == StatisticsPopup::kPlayerPanel)
                KeepPicture(Shoot(kWindowShapes[1]), "Company-Statistics-" + EnumName(language));
            CloseAll();
        }
    }
}

} // namespace
} // namespace fc
