/*
 * Lets the player browse, buy and select cars. The list on show and the position in it decide the
 * shown car, and the texts, buttons, prices and turntable are all worked out from that car, so a
 * change of position is followed by RefreshUI for the screen and by Load for the model. Load runs
 * a routine that keeps asking the showroom until the two agree. A purchase gets its price from
 * PriceAtClick at the moment of the press, and only then touches the wallet. On the way out,
 * Revert puts the active car back on the turntable.
 */
#include "game/garage/GarageInterface.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/text/Unicode.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarCategoryText.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarPrices.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/HighlightButton.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/GameModeButton.h"
#include "game/garage/GarageManager.h"
#include "game/garage/PlayButton.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/SinkModels.h"

#include <fmt/format.h>

namespace fc {
namespace {

constexpr std::string_view kCategoryPressedKey = "categoryButtonPressed";
/// The last cars of each category's price order that are sold for coins only.
constexpr int kCoinsOnlyCars = 3;

using widgets::SetText;
using widgets::Show;

// Going past either end comes round to the other: with 5 cars, 5 gives 0 and -1 gives 4. It is no
// modulo, so 7 gives 0 as well. A failed search, whose result equals the count, therefore lands on
// the first car. An empty list gives 0, which is no valid place in it, so whoever reads the list
// has to check for that.
int Wrap(int index, int count) {
    if (count <= 0)
        return 0;
    if (index >= count)
        return 0;
    if (index < 0)
        return count - 1;
    return index;
}

GameMode Mode() {
    return GameManager::Instance()->GameStatus().GameMode();
}

template <class List>
bool Contains(const List& list, CarName car) {
    return std::ranges::find(list, car) != std::end(list);
}

} // namespace

GarageInterface::GarageInterface() {
    OnClick("NextCarButton", [this] {
        UpdateCars(1);
        PlayClick();
    });
    OnClick("PrevCarButton", [this] {
        UpdateCars(-1);
        PlayClick();
    });
    const std::pair<const char*, GameMode> modes[] = {
        {"TaxiButton", GameMode::Taxi}, {"PrivateButton", GameMode::Uber}, {"LimousineButton", GameMode::Limousine}};
    // The mode is copied into each handler, since this table is gone once the constructor returns.
    for (const auto& [name, mode] : modes)
        OnClick(name, [this, mode = mode] {
            ChangeGameMode(mode);
            PlayClick();
        });
    OnClick("BackButton", [this] { DoBackActions(); });
    const std::pair<const char*, CameraPosition> customisations[] = {
        {"CustomizeButton", CameraPosition::PaintBody},
        {"RimsButton", CameraPosition::Rims},
        {"LicencePlateButton", CameraPosition::LicensePlate}};
    // Matched by index with the table above, so both must keep the same order, and the loop's
    // count their length.
    const GUIInterfaceNames screens[] = {GUIInterfaceNames::CustomizeInterface, GUIInterfaceNames::RimsInterface,
                                         GUIInterfaceNames::NumberPlateInterface};
    for (int i = 0; i < 3; ++i)
        OnClick(customisations[i].first, [this, position = customisations[i].second, screen = screens[i]] {
            // Disabled before the load begins, so that a second press does not start another
            // change of screen.
            DisableButtons();
            if (GarageManager* garage = GarageManager::Instance())
                garage->MoveCameraInPosition(position);
            LoadInterface(screen);
            PlayClick();
        });
    // The flag picks the sale price or the ordinary one. PriceAtClick refuses whichever does not
    // fit the car's state, even if its button is pressed.
    OnClick("BuyCarButtonMoney", [this] { BuyWithMoney(false); });
    OnClick("BuyCarButtonCoins", [this] { BuyWithCoins(false); });
    OnClick("BuyCarDiscountButtonMoney", [this] { BuyWithMoney(true); });
    OnClick("BuyCarDiscountButtonCoins", [this] { BuyWithCoins(true); });
    OnClick("SelectCarButton", [this] {
        Select();
        PlayClick();
    });
    OnClick("WatchAdCarButton", [this] { UnlockCarWithRewardedVideo(); });
    OnClick("FreeCreditsButton", [this] { ClaimFreeCredits(); });
    OnClick("DailyRewardButton", [this] {
        PlayClick();
        OpenPopup(PopupNames::DailyRewardPopup);
    });
    OnClick("ShareCarInstagramButton", [this] {
        PlayClick();
        ShareComplete();
    });
    // The button's object must be named after the enum value, as in CategoryButton_Owned.
    for (const GarageCategory category : EnumValues<GarageCategory>())
        OnClick("CategoryButton_" + EnumName(category), [this, category] { CategoryClicked(category); });
}

CarName GarageInterface::ShownCar() const {
    return GetCarName(currentCarIndex);
}

// An empty list falls back to the active car, so that the screen still has a car to describe. The
// index is wrapped here too, which lets a caller pass one that is out of range.
CarName GarageInterface::GetCarName(int carIndex) const {
    if (selectedCars->empty())
        return CarDealer::ActiveCarName();
    return (*selectedCars)[static_cast<std::size_t>(Wrap(carIndex, static_cast<int>(selectedCars->size())))];
}

// A car that is not in the list gives 0, the same as the first car, so the result does not prove
// that the car is there.
int GarageInterface::GetCarIndex(CarName car) const {
    const auto found = std::ranges::find(*selectedCars, car);
    return found == selectedCars->end() ? 0 : static_cast<int>(found - selectedCars->begin());
}

void GarageInterface::PlayClick() {
    PlaySound(SoundNames::ButtonClick);
}

// Start

void GarageInterface::Start() {
    GenericInterfaceController::Start();
    FirebaseSessionInformation::Current().Screen = "garage_screen";
    onSaleCarExpire.Add(this, &GarageInterface::OnSaleExpired);
    // The car's class is a word of the table.
    TextLoaderManager::onLanguageChanged.Add(this, [this] { RefreshCarInfo(ShownCar()); });

    const std::pair<Ref<GameModeButton>, TextIds> tabs[] = {
        {taxiButton, TextIds::Taxi}, {privateButton, TextIds::Private}, {limousineButton, TextIds::Limousine}};
    for (const auto& [tab, caption] : tabs)
        if (tab)
            tab->Initialize(TextLoaderManager::GetText(caption), false);

    if (categoryHolder) {
        // The tabs are collected in the order of the children, and HighlightCategory looks them up
        // by the category's number. The children must therefore stand in the order of the enum.
        for (GameObject* child : categoryHolder->Children())
            if (auto* tab = child->GetComponent<CategoryButton>())
                carCategoriesSortButtons.emplace_back(*tab);
        categoryHolder->SetActive(false);
    }
    if (sortButtonHighlight) {
        // The key is written by ToggleCarsCategory, so the highlight draws the eye to the sort
        // button until the list has been used once.
        if (Preferences::Has(kCategoryPressedKey))
            sortButtonHighlight->Owner().SetActive(false);
        else
            sortButtonHighlight->Play();
    }

    // The searches below and the pointer to the list on show need the lists filled first.
    BuildLists();
    const GameMode mode = Mode();
    // A selected car that is not found gives the size of the list, which ShowList wraps to the
    // first car.
    selectedCarIndex = static_cast<int>(std::ranges::find(allCars, CarDealer::SelectedCar()) - allCars.begin());
    selectedLimousineIndex =
        Wrap(static_cast<int>(std::ranges::find(allLimousines, CarDealer::SelectedLimousine()) - allLimousines.begin()),
             static_cast<int>(allLimousines.size()));
    if (mode == GameMode::Limousine)
        ShowList(&allLimousines, selectedLimousineIndex);
    else
        ShowList(&allCars, selectedCarIndex);
    // Initialize has left the tabs inactive, so the one for the stored mode is lit here. RefreshUI
    // further down then finds the right tab already remembered and does not start its tween again.
    lastSelectedButton = mode == GameMode::Limousine ? limousineButton
                         : mode == GameMode::Uber    ? privateButton
                                                     : taxiButton;
    if (lastSelectedButton)
        lastSelectedButton->Select();

    SetupFreeCredit(FirebaseManager::RemoteConfigsValues().FreeCreditsValue);
    if (playButton) {
        playButton->AddStateText(std::string(PlayButton::kPlayState),
                                 [] { return TextLoaderManager::GetText(TextIds::Play); });
        playButton->AddCallback(std::string(PlayButton::kPlayState), [this] {
            CancelInvoke();
            PlayClick();
            AssetsLoader().Load(EnumName(GUIInterfaceNames::SelectCityInterface), LoadingType::Interface,
                                InterfaceLoadingType::UseInterfaceAnimation, false);
        });
    }
    SetupShiftButtons();
    HighlightCategory(GarageCategory::All);
    for (const Ref<ui::Text>& extra : extraBuyTexts)
        if (extra && buyText)
            extra->text = buyText->text;

    currentCarIndex = Wrap(currentCarIndex, static_cast<int>(selectedCars->size()));
    RefreshUI();
    if (GarageManager* garage = GarageManager::Instance())
        garage->ActivateGarageCamera();
    // The turntable may still hold a car of another screen.
    Load();
}

void GarageInterface::BuildLists() {
    allCars = CarPrices::GetSortedCars();
    allLimousines = CarPrices::GetSortedLimousines();
    // Each list is stored under its CarCategory number, while CategoryClicked reads it by a
    // GarageCategory number. The two enums must give the same number to the classes they share.
    for (int i = 0; i < std::ssize(categoryLists); ++i)
        categoryLists[static_cast<std::size_t>(i)] = CarPrices::GetSortedCars(static_cast<CarCategory>(i));
    allOwnedCars.clear();
    // Picked out of the sorted list, so the owned cars keep its order.
    for (const CarName car : allCars)
        if (CarDealer::IsCarOwned(car))
            allOwnedCars.push_back(car);
}

// Lists

void GarageInterface::ShowList(const std::vector<CarName>* list, int index) {
    // Only the address is kept, and other methods compare it to tell which list is on show. The
    // list must stay in place for as long as it is shown, and a copy with the same cars would
    // count as another list.
    selectedCars = list;
    currentCarIndex = Wrap(index, static_cast<int>(list->size()));
}

// Does nothing while another list is shown, so that a position among the cars cannot overwrite the
// one among the limousines.
void GarageInterface::RememberLimousinePosition() {
    if (selectedCars == &allLimousines)
        selectedLimousineIndex = Wrap(currentCarIndex, static_cast<int>(allLimousines.size()));
}

void GarageInterface::SelectCategoryCars(const std::vector<CarName>& list) {
    // An empty list has nothing to show: the Owned tab of a player who owns only limousines.
    if (&list == selectedCars || list.empty())
        return;
    for (const Ref<CategoryButton>& tab : carCategoriesSortButtons)
        if (tab)
            tab->Deselect();
    RememberLimousinePosition();
    // CategoryClicked has just set this index to 0, so a newly chosen category opens on its first
    // car.
    ShowList(&list, selectedCarIndex);
    RefreshUI();
    Load();
}

void GarageInterface::SelectCars() {
    // Taxi and private mode share this list, so going from one to the other while it is on show
    // keeps the position and loads nothing.
    if (selectedCars == &allCars)
        return;
    RememberLimousinePosition();
    ShowList(&allCars, selectedCarIndex);
    // The texts and buttons are left to ChangeGameMode, which refreshes them right after this
    // call.
    Load();
}

void GarageInterface::SelectLimousines() {
    if (selectedCars == &allLimousines)
        return;
    // Remembered as the car's place among all cars, which is the list that the way back shows: the place in a
    // category's list would come back as some other car, and browsing to an owned one would select it.
    selectedCarIndex = static_cast<int>(std::ranges::find(allCars, ShownCar()) - allCars.begin());
    ShowList(&allLimousines, selectedLimousineIndex);
    Load();
}

void GarageInterface::UpdateCars(int nr) {
    // From the last of 5 cars, a step of 1 gives index 5, which wraps to 0; from the first, a step
    // of -1 wraps to 4.
    currentCarIndex = Wrap(currentCarIndex + nr, static_cast<int>(selectedCars->size()));
    if (nr != 0) {
        // The screen describes the new car at once, so that what the buttons sell is what the player reads.
        RefreshUI();
        Load();
    }
}

void GarageInterface::ChangeGameMode(GameMode mode) {
    // Stored before anything else, because the refresh below reads the mode back to choose the
    // offers, the lit tab and whether the sort button shows.
    GameStatus().SetGameMode(mode);
    if (mode == GameMode::Limousine)
        SelectLimousines();
    else
        SelectCars();
    RefreshUI();
}

void GarageInterface::CategoryClicked(GarageCategory category) {
    const int index = static_cast<int>(category);
    // All and Owned have lists of their own; the other categories alone use their number as an
    // index into the array.
    const std::vector<CarName>& list = category == GarageCategory::All ? allCars
                                       : category == GarageCategory::Owned
                                           ? allOwnedCars
                                           : categoryLists[static_cast<std::size_t>(index)];
    // Limousines have no categories, and an empty list nothing to show: the tabs stay as they were.
    if (Mode() == GameMode::Limousine || list.empty()) {
        // A clicked tab has already lit itself before its click is handled here, so the earlier
        // highlight is applied again to put it out.
        HighlightCategory(highlightedCategory);
        return;
    }
    selectedCarIndex = 0;
    SelectCategoryCars(list);
    // Comes after SelectCategoryCars, which puts out every tab when it changes the list.
    HighlightCategory(category);
}

// Lights the tab of the given category, puts out the others and copies the tab's caption to the
// sort button. With no category all the tabs go dark and the caption stays as it is.
void GarageInterface::HighlightCategory(std::optional<GarageCategory> category) {
    highlightedCategory = category;
    if (category && static_cast<std::size_t>(*category) < carCategoriesSortButtons.size())
        if (const CategoryButton* tab = carCategoriesSortButtons[static_cast<std::size_t>(*category)].Get();
            tab && tab->text && sortButtonText)
            sortButtonText->text = tab->text->text;
    for (int i = 0; i < std::ssize(carCategoriesSortButtons); ++i) {
        CategoryButton* tab = carCategoriesSortButtons[static_cast<std::size_t>(i)].Get();
        if (tab == nullptr)
            continue;
        const bool lit = category && static_cast<int>(*category) == i;
        // Only a tab in the wrong state is touched, since Select and Deselect restart the colour
        // tween each time they are called.
        if (lit != tab->IsSelected())
            lit ? tab->Select() : tab->Deselect();
    }
}

// The turntable

void GarageInterface::Load() {
    // Stopping the earlier routine keeps quick browsing from leaving several of them, each asking
    // the showroom for a car.
    loading.Stop();
    loading = StartRoutine(LoadShownCar());
}

Routine GarageInterface::LoadShownCar() {
    // The showroom drops a request that comes during a load, so ask until the car described is the car shown. A car
    // that cannot be shown at all is asked for once.
    CarName askedFor = kNoCarName;
    // The wanted car is read anew on each pass. If the player moves on to B while A is loading,
    // the inner loop waits for A, B is asked for, and a later pass finds B in place and ends. If B
    // never appears, the next pass finds it equal to the car last asked for and ends too.
    while (GarageManager* garage = GarageManager::Instance()) {
        while (GarageManager::Instance() && GarageManager::Instance()->InstantiateIsRuning())
            co_await NextFrame{};
        // Looked up again, because the manager may have gone during the frames spent waiting.
        garage = GarageManager::Instance();
        if (garage == nullptr)
            co_return;
        const CarName wanted = ShownCar();
        // The name alone is not enough: the car's object has to be there as well.
        if (garage->CurrentCar() == wanted && garage->ActiveCar() != nullptr)
            break;
        if (wanted == askedFor)
            break;
        askedFor = wanted;
        garage->InstantiateObject(static_cast<int>(wanted), GarageManager::LoadType::Car);
        // Gives the showroom a frame before the next pass asks whether a load is running.
        co_await NextFrame{};
    }
    // Reached both when the car is in place and when it was given up.
    RefreshUI();
}

void GarageInterface::Revert() {
    const CarName active = CarDealer::ActiveCarName();
    currentCarIndex = GetCarIndex(active);
    // The routine follows the position in the list, which is 0 if the active car is not in it, so
    // it could ask for another car than the one requested below.
    loading.Stop();
    // The showroom outlives this screen, so the car that the next screen works on gets there even if this one goes
    // first, and even if the active car is not in the list shown.
    if (GarageManager* garage = GarageManager::Instance())
        garage->StartRoutine(PutOnTurntable(active));
}

// Takes the car by value and uses nothing of this screen, because it runs on the showroom and may
// go on after the screen has gone.
Routine GarageInterface::PutOnTurntable(CarName car) {
    bool asked = false;
    while (GarageManager* garage = GarageManager::Instance()) {
        if (garage->InstantiateIsRuning()) {
            co_await NextFrame{};
            continue;
        }
        // Ends when the car is there or has been asked for once, so a car that cannot be loaded
        // does not keep the routine going.
        if (garage->CurrentCar() == car || asked)
            break;
        asked = true;
        garage->InstantiateObject(static_cast<int>(car), GarageManager::LoadType::Car);
        co_await NextFrame{};
    }
}

// What the screen says

void GarageInterface::RefreshUI() {
    RefreshCarInfo(ShownCar());
    // Must come before the play button is set below: showing an owned car also selects it, which
    // changes the active car that the check reads.
    UpdateButtons();
    ChangeCategoryButtonState(Mode());
    if (topBar)
        topBar->RefreshTopBar();
    NewCarToShow();
    Show(sortButton, Mode() != GameMode::Limousine);
    UpdateShiftButtons();
    if (playButton) {
        playButton->Refresh();
        // A car that is not owned would start its drive as a wreck: limousine mode needs a limousine first. A car out
        // on a shift is not in the garage to be driven, though it stays the one selected while the player browses
        // cars that are not theirs.
        const CarName active = CarDealer::ActiveCarName();
        const bool onShift = GameManager::Instance()->CompanyManager().IsAtWork(ToInt(active));
        // The shift holds the button back only in its play state; in any other state, owning the
        // active car is enough.
        playButton->SetInteractable(CarDealer::IsCarOwned(active) &&
                                    (playButton->State() != PlayButton::kPlayState || !onShift));
    }
}

void GarageInterface::RefreshCarInfo(CarName car) {
    const CarCharacteristics& row = CarDefaults::GetCarCaracteristics(car);
    const PowerAndTorque gained = CarUpgradesManager::GetGainedHPAndTorque(car, row.isElectric);
    SetText(classText, CarCategoryText(row.category));
    // The catalogue's figure plus what the upgrades have added: 150 with a gain of 20 reads 170.
    // Torque works the same way.
    SetText(horsePowerText, FormatNumber(row.hpToShow + gained.power));
    SetText(torqueText, FormatNumber(row.nmToShow + gained.torque));
    SetText(transmissionText, EnumName(row.transmissionToShow));
    // The number and its unit come from the same helper functions and must be refreshed together.
    SetText(weightText, FormatNumber(GeneralFunctions::GetWeight(static_cast<float>(row.kgToShow))));
    SetText(weightUnitText, GeneralFunctions::GetWeightUnit());
    carValue = CarPrices::GetCarPrice(car);
    SetText(moneyPriceText, FormatNumber(carValue));
    // The coin price is converted from the money price, so the two follow one catalogue value.
    const std::string coins = FormatNumber(ExtensionMethods::ToCoins(carValue));
    SetText(coinPriceText, coins);
    for (const Ref<ui::Text>& extra : extraCoinPriceTexts)
        SetText(extra, coins);
    SetText(multiplierText, fmt::format("x{}", CarPrices::GetCarMultiplier(row.category)));
}

void GarageInterface::UpdateButtons() {
    ShowOffers();
    MarkAffordable();
}

void GarageInterface::MarkAffordable() {
    // A price beyond the balance greys its button out.
    const std::tuple<const Ref<GameObject>&, Currency, bool> buttons[] = {{buyCarButtonMoney, Currency::Money, false},
                                                                          {buyCarButtonCoins, Currency::Coins, false},
                                                                          {discountButtonMoney, Currency::Money, true},
                                                                          {discountButtonCoins, Currency::Coins, true}};
    for (const auto& [button, currency, discount] : buttons) {
        ui::Control* control = button ? button->GetComponentInChildren<ui::Control>(true) : nullptr;
        if (control == nullptr)
            continue;
        // The same question that a purchase asks, so a button is live only when its press would be
        // accepted. With a price of 5000, a balance of 5000 is enough and 4999 is not. A car that
        // is not sold this way has no price, which greys the button out as well.
        const std::optional<int> price = PriceAtClick(currency, discount);
        const int balance = currency == Currency::Money ? GameStatus().TotalMoney() : GameStatus().TotalCoins();
        control->interactable = price && balance >= *price;
    }
}

// Hides everything first and then shows what belongs to the first case that fits: an owned car,
// limousine mode, a sale, and last the ordinary purchase with its three offers. The early returns
// keep the cases apart, so their order decides what a car gets when several apply.
void GarageInterface::ShowOffers() {
    Show(dailyRewardHint, false);
    Show(ownedCarButtonsHolder, false);
    Show(watchAdButton, false);
    Show(shareCarButton, false);
    ToggleBuyCarButtons(false);
    ShowDiscounts(false);
    if (customizeButton)
        customizeButton->interactable = false;

    const CarName car = ShownCar();
    const GameMode mode = Mode();
    if (CarDealer::IsCarOwned(car)) {
        if (customizeButton)
            customizeButton->interactable = true;
        // Browsing to an owned car makes it the one driven.
        if (mode == GameMode::Limousine)
            CarDealer::SelectLimousine(car);
        else
            CarDealer::SelectCar(car);
        Show(ownedCarButtonsHolder, true);
        return;
    }
    if (mode == GameMode::Limousine) {
        // Limousines are sold for coins alone, at their catalogue price.
        Show(buyCarButtonCoins, true);
        return;
    }
    if (CarAtSale()) {
        AddSaleTimer();
        return;
    }
    // Shown as the default and taken back if one of the offers below applies. A car in more than
    // one offer list gets the first match: daily reward, then share, then video.
    ToggleBuyCarButtons(true);
    const GameStatusTracker& status = GameStatus();
    if (Contains(status.carsForDailyRewards, car)) {
        ToggleBuyCarButtons(false);
        Show(dailyRewardHint, true);
    } else if (Contains(status.carsForFbShare, car)) {
        ToggleBuyCarButtons(false);
        Show(shareCarButton, true);
    } else if (Contains(status.carsForRewardedVideos, car)) {
        ToggleBuyCarButtons(false);
        Show(watchAdButton, true);
    }
}

void GarageInterface::ToggleBuyCarButtons(bool value) {
    Show(buyCarButtonMoney, value);
    Show(buyCarButtonCoins, value);
    // The coin button stays on for a car near the end of its class's list, which money cannot buy.
    if (value && !IsCarBuyableWithCredits())
        Show(buyCarButtonMoney, false);
}

bool GarageInterface::IsCarBuyableWithCredits() const {
    return IsCarBuyableWithCredits(ShownCar());
}

bool GarageInterface::IsCarBuyableWithCredits(CarName car) {
    const CarCategory category = CarDefaults::GetCarCaracteristics(car).category;
    // Looks in the sorted list of the car's own class and not in the list on show, so the answer
    // is the same whichever tab is open.
    return category != CarCategory::Limousine && !IsCarAtTheEndOfList(CarPrices::GetSortedCars(category), car);
}

bool GarageInterface::IsCarAtTheEndOfList(const std::vector<CarName>& list, CarName car) {
    const auto position = std::ranges::find(list, car) - list.begin();
    // With 10 cars, places 7, 8 and 9 count as the end. A car that is not found gets place 10 and
    // counts too, and in a list of 3 cars or fewer every one does.
    return position >= std::ssize(list) - kCoinsOnlyCars;
}

void GarageInterface::ChangeCategoryButtonState(GameMode mode) {
    if (GarageManager* garage = GarageManager::Instance())
        garage->SetAsUber(mode);
    const Ref<GameModeButton> tab = mode == GameMode::Limousine ? limousineButton
                                    : mode == GameMode::Uber    ? privateButton
                                                                : taxiButton;
    // The showroom has been told the mode by now, which happens on each refresh. The tab is
    // touched only when it changes, so that its tween does not start again each time.
    if (tab.Get() == lastSelectedButton.Get())
        return;
    if (lastSelectedButton)
        lastSelectedButton->Deselect();
    if (tab)
        tab->Select();
    lastSelectedButton = tab;
}

void GarageInterface::NewCarToShow() {
    GameStatusTracker& status = GameStatus();
    Show(newBadge, false);
    if (!status.NewCarToShow())
        return;
    const CarName car = ShownCar();
    if (Contains(status.NewCarsName(), car) && !status.CarWasSeen(car)) {
        Show(newBadge, true);
        status.AddNewCarWasSeen(car);
        status.SaveGameStatus(false);
    }
}

// Buying

bool GarageInterface::IsSaleRunning(CarName car) const {
    const GameStatusTracker& status = GameStatus();
    // A sale marked as done no longer counts even while the car is still listed, and PriceAtClick
    // then goes back to the ordinary price.
    return status.IsCarAtSale(car) && status.GetSaleCarStatus(car) != SaleStatus::Done;
}

// Such a car is had through its offer, so PriceAtClick gives it no ordinary price, just as
// ShowOffers hides its buy buttons. A running sale is checked before the offers in both places.
bool GarageInterface::IsOfferCar(CarName car) const {
    const GameStatusTracker& status = GameStatus();
    return Contains(status.carsForDailyRewards, car) || Contains(status.carsForFbShare, car) ||
           Contains(status.carsForRewardedVideos, car);
}

// Decides whether the shown car can be bought with this currency, and for how much; an empty
// result means that it is not sold this way. The greying of the buttons and both purchases ask
// here, so a press on a button drawn before a sale ended cannot still get the sale price.
std::optional<int> GarageInterface::PriceAtClick(Currency currency, bool discount) const {
    const CarName car = ShownCar();
    // With an empty list ShownCar gives the active car, which is not on offer.
    if (selectedCars->empty() || CarDealer::IsCarOwned(car))
        return std::nullopt;
    const bool limousine = CarDefaults::IsCarInCategory(CarCategory::Limousine, car);
    if (Mode() == GameMode::Limousine || limousine) {
        // Only the coin button sells a limousine, and only in limousine mode.
        if (discount || currency == Currency::Money || !limousine || Mode() != GameMode::Limousine)
            return std::nullopt;
        return ExtensionMethods::ToCoins(CarPrices::GetCarPrice(car));
    }
    if (currency == Currency::Money && !IsCarBuyableWithCredits(car))
        return std::nullopt;
    if (discount) {
        if (!IsSaleRunning(car))
            return std::nullopt;
        // Read without a check, relying on IsSaleRunning above having found the car at sale.
        const std::optional<SaleCar> sale = GameStatus().GetSaleCar(car);
        return static_cast<int>(currency == Currency::Money ? sale->discValueCredits : sale->discValueCoins);
    }
    // A car on sale has its discount price alone, so the ordinary buttons get none while the sale
    // runs.
    if (IsSaleRunning(car) || IsOfferCar(car))
        return std::nullopt;
    const int money = CarPrices::GetCarPrice(car);
    return currency == Currency::Money ? money : ExtensionMethods::ToCoins(money);
}

void GarageInterface::BuyWithMoney(bool discount) {
    // Worked out at the press and not taken from the label. A balance equal to the price is enough
    // and leaves 0.
    const std::optional<int> price = PriceAtClick(Currency::Money, discount);
    if (!price || GameStatus().TotalMoney() < *price)
        return;
    CancelInvoke();
    // The money goes before the car is handed over, but nothing is saved here: Bought writes both
    // together.
    GameStatus().SetTotalMoney(GameStatus().TotalMoney() - *price);
    Bought(ShownCar(), *price, Currency::Money);
}

void GarageInterface::BuyWithCoins(bool discount) {
    const std::optional<int> price = PriceAtClick(Currency::Coins, discount);
    if (!price || GameStatus().TotalCoins() < *price)
        return;
    CancelInvoke();
    // Uses the price from the check above, since asking again after the car is owned would give
    // none.
    GameStatus().SetTotalCoins(GameStatus().TotalCoins() - *price);
    Bought(ShownCar(), *price, Currency::Coins);
}

void GarageInterface::Bought(CarName car, int price, Currency currency) {
    CarDealer::BuyCar(car, true);
    // The wallet is written with the car, so that neither outlives the other on disk.
    GameStatus().SaveGameStatus(false);
    FirebaseManager::SendSinkEvent(FirebaseNewCarSinkModel(EnumName(car),
                                                           EnumName(CarDefaults::GetCarCaracteristics(car).category),
                                                           price, currency == Currency::Money ? "money" : "coins"));
    // The car now counts as owned, so this refresh takes the owned branch of ShowOffers, which
    // swaps the buttons and selects the car.
    RefreshUI();
    PlaySound(SoundNames::BuyCar);
    ChallengesManager::TriggerLifetimeChallengesUpdateEvent();
}

void GarageInterface::Select() {
    const CarName car = ShownCar();
    if (!CarDealer::IsCarOwned(car))
        return;
    // Cars and limousines have separate selections, so choosing one leaves the other as it was.
    if (Mode() == GameMode::Limousine)
        CarDealer::SelectLimousine(car);
    else
        CarDealer::SelectCar(car);
    RefreshUI();
}

// The category list

void GarageInterface::ToggleCarsCategory(bool toggle) {
    // Opening and closing both count as having used the list, so Start no longer plays the
    // highlight.
    Preferences::SetInt(kCategoryPressedKey, 1);
    if (sortButtonHighlight) {
        sortButtonHighlight->Stop();
        sortButtonHighlight->Owner().SetActive(false);
    }
    isSelectingCategory = toggle;
    // Two sequences would pull the same holder in two directions, and the callback at the end of a
    // closing one would hide a list that had just been opened again.
    categoryButtonsSequence.Kill();
    if (!categoryHolder || !categoryLayout)
        return;
    GameObject& holder = *categoryHolder;
    ui::LinearLayout& layout = *categoryLayout;
    const auto spacing = [&layout](float to, float seconds) {
        return Tween::To(
            layout, [&layout] { return layout.spacing; }, [&layout](float value) { layout.spacing = value; }, to,
            seconds);
    };
    // Only x is animated; y and z are passed back as they stand.
    const Vec3 at = holder.LocalPosition();
    categoryButtonsSequence = Tween::Sequence(*this).SetUnscaled();
    if (toggle) {
        if (Mode() == GameMode::Limousine)
            return;
        holder.SetActive(true);
        // The open list stands where the car's class is written, which would show round its edge.
        if (classText)
            classText->Owner().SetActive(false);
        // Opening slides the holder in for 0.2 seconds and then spreads the tabs for 0.5.
        categoryButtonsSequence.Append(Tween::LocalMove(holder, {categoryOpenX, at.y, at.z}, 0.2f))
            .Append(spacing(categoryOpenSpacing, 0.5f));
    } else {
        // Closing is the reverse: the tabs gather for 0.3 seconds and the holder slides back for
        // 0.2. The callback comes last, so the list stays visible until then and the class text
        // returns only when the place is free.
        categoryButtonsSequence.Append(spacing(categoryClosedSpacing, 0.3f))
            .Append(Tween::LocalMove(holder, {categoryClosedX, at.y, at.z}, 0.2f))
            .AppendCallback([this, &holder] {
                holder.SetActive(false);
                if (classText)
                    classText->Owner().SetActive(true);
            });
    }
}

// Leaving

void GarageInterface::LoadInterface(GUIInterfaceNames screen) {
    // Customisation and the other screens get the active car this way, not one that the player was
    // only looking at.
    Revert();
    AssetsLoader().Load(EnumName(screen), LoadingType::Interface, InterfaceLoadingType::UseInterfaceAnimation, false);
}

void GarageInterface::DoBackActions() {
    DisableButtons();
    LoadInterface(GUIInterfaceNames::TitleScreenInterface);
    PlayClick();
}

void GarageInterface::BackButtonPresssed() {
    GenericInterfaceController::BackButtonPresssed();
    DoBackActions();
}

void GarageInterface::EnableButtons() {
    GenericInterfaceController::EnableButtons();
    // The top bar and the camera button are switched here besides what the base class does, and
    // DisableButtons must cover the same two.
    if (topBar)
        topBar->EnableButtons();
    if (cameraButton)
        cameraButton->interactable = true;
}

void GarageInterface::DisableButtons() {
    GenericInterfaceController::DisableButtons();
    if (topBar)
        topBar->DisableButtons();
    if (cameraButton)
        cameraButton->interactable = false;
}

void GarageInterface::PopupWasClosed(const std::string& name) {
    // A popup may have changed the wallet or the cars owned, so the screen is brought up to date
    // before the base class handles the closing.
    RefreshUI();
    UpdateButtons();
    GenericInterfaceController::PopupWasClosed(name);
}

void GarageInterface::PerformClickActions(GameObject& button, int id) {
    // Both are read before the base class deals with the press, since a handler that it runs could
    // change them.
    const bool wasSelecting = isSelectingCategory;
    const bool sortPlaying = categoryButtonsSequence.IsPlaying();
    GenericInterfaceController::PerformClickActions(button, id);
    // While the list is open, a press that gets here closes it, whether on a category, an arrow or
    // the sort button itself. The sort button opens it only when no animation is running, so a
    // press during the closing is ignored.
    if (wasSelecting)
        ToggleCarsCategory(false);
    else if (button.Name() == "ButtonSortCars" && !sortPlaying) {
        PlayClick();
        ToggleCarsCategory(true);
    }
}

} // namespace fc
