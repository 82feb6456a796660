#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "game/catalogue/CarName.h"
#include "game/core/GameEnums.h"
#include "game/core/screens/GenericInterfaceController.h"

#include <array>
#include <optional>

namespace fc {

class CategoryButton;
class GameModeButton;
class HighlightButton;
class PlayButton;
class SendToWorkButton;
class TopBarGarage;
struct SaleCar;
namespace ui {
class Control;
class LinearLayout;
class Text;
} // namespace ui

/// The tabs of the garage's category list, in the order of its children.
FC_ENUM(GarageCategory, Regular, SUV, Performance, Luxury, Supercar, Hypercar, All, Owned);

/// The showroom's screen: the player browses the catalogue by game mode and category, sees each car's figures and
/// price, buys cars for money or coins, takes the offers (sales, free coins, cars for a video), picks an owned car
/// and goes on to customise it or drive it. Every car that the player moves to is put on the turntable.
///
/// What a button buys is decided at the click, for the car described on the screen at that moment.
class GarageInterface final : public GenericInterfaceController {
public:
    /// A car's sale has run out.
    static inline Event<CarName> onSaleCarExpire;
    static void TriggerSaleCarExpireEvent(CarName car) { onSaleCarExpire.Raise(car); }

    /// The coins that a claim of free coins pays, unless the remote configuration says otherwise.
    static constexpr int kDefaultFreeCredits = 30;
    /// Seconds between two claims of free coins.
    static constexpr double freeCreditsTime = 600;

    GarageInterface();

    // Scene wiring

    Ref<TopBarGarage> topBar;
    Ref<ui::Text> classText, horsePowerText, torqueText, transmissionText, weightText, weightUnitText;
    Ref<ui::Text> moneyPriceText, coinPriceText, multiplierText;
    /// Mirror the buy caption and the coin price on the other buttons that sell.
    std::vector<Ref<ui::Text>> extraBuyTexts, extraCoinPriceTexts;
    Ref<ui::Text> buyText;
    Ref<GameObject> buyCarButtonMoney, buyCarButtonCoins;
    Ref<GameModeButton> taxiButton, privateButton, limousineButton;
    /// The area that orbits the camera.
    Ref<ui::Control> cameraButton;
    Ref<GameObject> ownedCarButtonsHolder;
    Ref<ui::Control> customizeButton;
    Ref<GameObject> newBadge;
    Ref<GameObject> categoryHolder;
    Ref<ui::LinearLayout> categoryLayout;
    /// The list slides out to `categoryOpenX` and spreads its tabs; closing, it folds them and slides back.
    float categoryOpenX = 0, categoryClosedX = -130;
    float categoryOpenSpacing = 0, categoryClosedSpacing = -70;
    /// Opens the category list; hidden in limousine mode, which has no categories. Its caption names the list shown.
    Ref<GameObject> sortButton;
    Ref<ui::Text> sortButtonText;
    /// Draws the eye to the sort button until the category list has been opened once.
    Ref<HighlightButton> sortButtonHighlight;
    Ref<PlayButton> playButton;

    // The company

    Ref<SendToWorkButton> sendToWorkButton;
    /// The cars at work and the fleet's size, "2/5".
    Ref<ui::Text> workingSlotsText;
    /// Shown while any car is at work.
    Ref<GameObject> claimAllButton;

    // Offers

    Ref<GameObject> discountButtonMoney, discountButtonCoins;
    Ref<ui::Text> moneyDiscountText, coinsDiscountText, oldMoneyText, oldCoinsText, newMoneyText, newCoinsText;
    Ref<GameObject> freeCoinsButton;
    Ref<ui::Text> freeCoinsFreeText, freeCoinsAmountText, freeCoinsTimerText;
    Ref<GameObject> watchAdButton;
    /// The parent of the daily-reward hint.
    Ref<GameObject> dailyRewardHint;
    Ref<GameObject> shareCarButton;

    // Browsing

    const std::vector<CarName>& SelectedCars() const { return *selectedCars; }
    int CurrentCarIndex() const { return currentCarIndex; }
    /// The car described on the screen.
    CarName ShownCar() const;
    int CarValue() const { return carValue; }
    bool IsSelectingCategory() const { return isSelectingCategory; }
    const std::vector<CarName>& AllOwnedCars() const { return allOwnedCars; }

    void RefreshUI();
    void UpdateButtons();
    void RefreshCarInfo(CarName car);
    /// Moves by `nr` round the shown list.
    void UpdateCars(int nr);
    void SelectCars();
    void SelectLimousines();
    void SelectCategoryCars(const std::vector<CarName>& list);
    /// Puts the shown car on the turntable, asking again until it is there.
    void Load();
    /// Puts the active car back on the turntable before the screen is left, whatever list is shown.
    void Revert();
    void Select();
    void BuyWithMoney(bool discount);
    void BuyWithCoins(bool discount);
    CarName GetCarName(int carIndex) const;
    /// Its first position in the shown list; 0 when it is not there.
    int GetCarIndex(CarName car) const;
    void ChangeCategoryButtonState(GameMode mode);
    void ToggleCarsCategory(bool toggle);
    void ToggleBuyCarButtons(bool value);
    /// The three dearest cars of each category are sold for coins only.
    bool IsCarBuyableWithCredits() const;
    static bool IsCarBuyableWithCredits(CarName car);
    /// Among the last three of the list, or not in it at all.
    static bool IsCarAtTheEndOfList(const std::vector<CarName>& list, CarName car);
    void LoadInterface(GUIInterfaceNames screen);
    void DoBackActions();
    void NewCarToShow();

    // Offers

    /// Whether the shown car is on sale now; starts its sale the first time that it is shown.
    bool CarAtSale();
    void AddSaleTimer();
    void ShowDiscounts(bool show);
    /// Ends the sale of the car in the timer's name. It holds without the screen, while the player drives.
    static void SaleTimeExpire(const std::string& name);
    void SetupFreeCredit(int amount);
    void ClaimFreeCredits();
    void AwardFreeCredits();
    void UnlockCarWithRewardedVideo();
    void ShareComplete();
    /// "Discount_" and the car's name.
    static std::string SaleTimerName(CarName car);
    /// "40% OFF" for 40.
    static std::string DiscountText(float percent);

    // The company's shifts, for the car on the turntable

    void OnCancelShiftPressed();
    void OnClaimPressed();
    void OnSendToWorkPressed();
    void OnShiftEnded();

    void Start() override;
    void OnDisable() override;
    void EnableButtons() override;
    void DisableButtons() override;
    void PerformClickActions(GameObject& button, int id) override;

protected:
    void PopupWasClosed(const std::string& name) override;
    void TapButtonSound() override {}
    void BackButtonPresssed() override;

private:
    enum class Currency { Money, Coins };

    void BuildLists();
    /// The part of UpdateButtons that decides which ways of having the shown car are on offer.
    void ShowOffers();
    void MarkAffordable();
    void ShowList(const std::vector<CarName>* list, int index);
    /// Leaving the limousine list remembers where it stood.
    void RememberLimousinePosition();
    void ChangeGameMode(GameMode mode);
    void CategoryClicked(GarageCategory category);
    void HighlightCategory(std::optional<GarageCategory> category);
    Routine LoadShownCar();
    /// Asks the showroom until it holds that car, or has failed to show it once.
    static Routine PutOnTurntable(CarName car);
    void OnSaleExpired(CarName car);
    Routine FreeCreditsTimer();
    void ShowFreeCredits();
    void Bought(CarName car, int price, Currency currency);
    void PlayClick();
    /// The shift states' texts and actions, once at the start.
    void SetupShiftButtons();
    void UpdateShiftButtons();
    void RefreshUIAfterAFrame();

    /// What the shown car costs now in that currency, if it may be bought that way now.
    std::optional<int> PriceAtClick(Currency currency, bool discount) const;
    /// The shown car is on offer some other way (a video, the daily reward, a share) and not for sale.
    bool IsOfferCar(CarName car) const;
    bool IsSaleRunning(CarName car) const;

    std::vector<CarName> allCars, allLimousines, allOwnedCars;
    std::array<std::vector<CarName>, 6> categoryLists;
    const std::vector<CarName>* selectedCars = &allCars;
    int currentCarIndex = 0;
    int selectedCarIndex = 0;
    int selectedLimousineIndex = 0;
    int carValue = 0;
    Ref<GameModeButton> lastSelectedButton;
    std::vector<Ref<CategoryButton>> carCategoriesSortButtons;
    std::optional<GarageCategory> highlightedCategory;
    bool isSelectingCategory = false;
    Tween categoryButtonsSequence;
    RoutineHandle loading;
    int freeCreditsAmount = kDefaultFreeCredits;
};

} // namespace fc
