// The garage screen in every language and window shape: nothing clipped, and every button that sells can be pressed.

#include "engine/core/Screen.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/GarageInterface.h"
#include "game/garage/GarageManager.h"
#include "game/garage/PlayButton.h"
#include "support/GameTest.h"

namespace fc {
namespace {

class GarageScreenTest : public GameTest {
protected:
    // Starts the game over on each call, so that every language begins from the same state. The
    // money and coins are set before the screen loads, the sale on the Volvo only once the play
    // button is there.
    void Open() {
        RestartGame();
        Status().SetRateSeen(true);
        Status().SetTotalMoney(100'000);
        Status().SetTotalCoins(50'000);
        Game().AssetsLoader().Load("Garage", "GarageInterface", InterfaceLoadingType::UseLoadingScreen, "IntroBg");
        ASSERT_TRUE(WaitFor("PlayButton"));
        Status().InitializeDiscounts({SaleCar(CarName::VolvoS60, 1300, 8700, 500, 6000)});
    }
    static GarageInterface& Garage() { return *GameObject::FindComponent<GarageInterface>(); }

    /// Every text fits, and each of the buttons can be pressed where it is drawn.
    static void ExpectFits(std::initializer_list<const char*> buttons, std::string_view where) {
        for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
            EXPECT_FALSE(widget.clipped || widget.missingGlyphs) << widget.name << " '" << widget.text << "' " << where;
        for (const char* button : buttons)
            EXPECT_TRUE(PressablePoint(button).has_value()) << button << " " << where;
    }
};

TEST_F(GarageScreenTest, EveryStateFitsInEveryLanguageAndWindowShape) {
    struct State {
        CarName car;
        std::initializer_list<const char*> buttons;
    };
    // The buttons to check are spread over four cars, each with its own set. The Volvo is the car
    // that Open puts on sale, hence its discount buttons.
    const State states[] = {
        {CarName::CrownVicTaxi,
         {"PlayButton", "NextCarButton", "PrevCarButton", "ButtonSortCars", "BackButton", "CustomizeButton",
          "RimsButton", "LicencePlateButton", "SendToWorkButton"}},
        {CarName::SkodaOctaviaVRS, {"BuyCarButtonMoney", "BuyCarButtonCoins", "TaxiButton", "LimousineButton"}},
        {CarName::VolvoS60, {"BuyCarDiscountButtonMoney", "BuyCarDiscountButtonCoins"}},
        {CarName::MiniCooper, {"WatchAdCarButton", "PrivateButton"}},
    };
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        Open();
        TextLoaderManager::SetCurrentLanguage(language);
        // Texts already shown stay in the old language: open the screen again in the new one.
        Game().AssetsLoader().Load("GarageInterface", LoadingType::Interface,
                                   InterfaceLoadingType::UseInterfaceAnimation, false);
        RunFor(2);
        ASSERT_TRUE(WaitFor("PlayButton"));
        // Proves that the reopened screen has taken the new language before any width is measured
        // in it.
        ASSERT_EQ(Garage().playButton->text->text, TextLoaderManager::GetText(TextIds::Play));
        for (const State& state : states) {
            // Steps one car at a time until the wanted one is up. The limit of 100 steps turns a
            // car that never comes up into a failed assertion instead of an endless loop.
            for (int step = 0; step < 100 && Garage().ShownCar() != state.car; ++step)
                Garage().UpdateCars(1);
            ASSERT_EQ(Garage().ShownCar(), state.car);
            RunFor(0.5f);
            // With the height held at 720 the widths give three shapes: 960 is 4:3, 1280 is 16:9
            // and 1680 is 21:9.
            for (const int width : {960, 1280, 1680}) {
                Screen::SetSize(width, 720);
                ExpectFits(state.buttons, EnumName(language) + " " + std::to_string(width) + " " + EnumName(state.car));
            }
        }
        Click("ButtonSortCars");
        RunFor(1);
        // The loop over widths has left the window at 1680 by 720, so the categories are measured
        // in that shape alone.
        ExpectFits({"CategoryButton_Regular", "CategoryButton_Owned"}, EnumName(language) + " categories");
        // Undoes the last width, 1680, before the next language opens the garage.
        Screen::SetSize(1280, 720);
    }
}

} // namespace
} // namespace fc
