/*
 * Runs the performance tab: it builds a button for each upgrade that suits the car, shows the
 * selected one's level, figures and price, and sells the next level. Selecting a button leads to
 * OnCategorySelected, which reads the level, then the price and gains, and then redraws. The level
 * decides the currency, so it has to be current before ApplyCurrencyRule runs. A purchase goes
 * through Purchase, after which gains, level and price are read again. The figures on show are the
 * car's base values plus what its bought upgrades have gained.
 */
#include "game/garage/PerformancePanel.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/garage/PerformanceCategoryButton.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {
namespace {

constexpr std::pair<CarUpgradesTypes, TextIds> kNames[] = {
    {CarUpgradesTypes::ECU, TextIds::ECU},
    {CarUpgradesTypes::Supercharger, TextIds::Supercharger},
    {CarUpgradesTypes::Turbo, TextIds::Turbo},
    {CarUpgradesTypes::RaceIntake, TextIds::RaceIntake},
    {CarUpgradesTypes::Downpipe, TextIds::Downpipe},
    {CarUpgradesTypes::SparkPlugs, TextIds::SparkPlugs},
    {CarUpgradesTypes::BatteryCapacity, TextIds::BatteryCapacity},
    {CarUpgradesTypes::DualMotor, TextIds::DualMotor},
    {CarUpgradesTypes::FasterWarmup, TextIds::Warmup},
    {CarUpgradesTypes::BatteryDensity, TextIds::BatteryDensity},
    {CarUpgradesTypes::Powertrain, TextIds::Powertrain},
};

std::string LevelCaption(int level) {
    return TextLoaderManager::GetText("LevelNumber", std::to_string(level));
}

void SetText(const Ref<ui::Text>& label, std::string text) {
    if (label)
        label->text = std::move(text);
}

// Takes either an object or a component; for a component it is the owning object that is switched.
// An unset reference is skipped.
template <class T>
void SetActive(const Ref<T>& part, bool active) {
    if (!part)
        return;
    if constexpr (std::same_as<T, GameObject>)
        part->SetActive(active);
    else
        part->Owner().SetActive(active);
}

Stats ToStats(PowerAndTorque figures) {
    return {static_cast<float>(figures.power), static_cast<float>(figures.torque)};
}

} // namespace

void PerformancePanel::OnCreate() {
    VisualPanel::OnCreate();
    currentCar = CarDealer::ActiveCarName();
    const CarCharacteristics& row = CarDefaults::GetCarCaracteristics(currentCar);
    electricCar = row.isElectric;
    baseStats = {static_cast<float>(row.hpToShow), static_cast<float>(row.nmToShow)};
    gainedStats = ToStats(CarUpgradesManager::GetGainedHPAndTorque(currentCar, electricCar));
    for (const auto& [type, id] : kNames)
        translatedText[type] = TextLoaderManager::GetText(id);

    PerformanceCategoryButton* first = nullptr;
    if (categoryButtonTemplate && upgradeButtonsContainer) {
        // Electric and fuel cars have separate lists, and the order of the list is the order in
        // which the buttons are made.
        for (const CarUpgradesTypes type : electricCar ? kElectricTypes : kFuelTypes) {
            GameObject& made = Instantiate(categoryButtonTemplate, upgradeButtonsContainer.Get());
            auto* button = made.GetComponentInChildren<PerformanceCategoryButton>();
            if (button == nullptr)
                continue;
            const auto icon = std::ranges::find(mappedIcons, type, &PerformanceIcon::Type);
            // An upgrade without a mapped icon still gets its button, with an empty sprite.
            button->Initialize(type, icon != mappedIcons.end() ? icon->Icon : ui::Sprite{});
            // Added before the first button is pressed below, since that press has to reach
            // OnCategorySelected to fill in the level, price and gains.
            button->OnCategorySelected.Add(this, &PerformancePanel::OnCategorySelected);
            if (first == nullptr)
                first = button;
        }
    }
    // The first upgrade is the one on show, as if it had been pressed.
    if (first != nullptr)
        first->Press();
    if (buyButton)
        buyButton->onClick.Add(this, &PerformancePanel::BuyUpgrade);
    // Draws the tab even when no button could be made; the default type then stands at level 0.
    RefreshUI(false);
}

// Checked again each time, so a balance changed elsewhere shows on the button without an event. A
// negative price also leaves it greyed out, since CanAfford refuses it.
void PerformancePanel::LateUpdate() {
    if (buyButton)
        buyButton->interactable = CanAfford(PaysInCoins() ? Wallet::Coins : Wallet::Money, price);
}

void PerformancePanel::Show() {
    VisualPanel::Show();
    if (buttonsContainer)
        buttonsContainer->Show();
}

void PerformancePanel::Hide() {
    VisualPanel::Hide();
    if (buttonsContainer)
        buttonsContainer->Hide();
}

int PerformancePanel::ReadLevel() const {
    return CarUpgradesManager::GetUpgrades(currentCar, electricCar).LevelOf(selectedType);
}

// Depends on `level` and `selectedType`, so both must be set first. The price is looked up afresh
// on each call and never converted twice.
void PerformancePanel::ApplyCurrencyRule() {
    price = CarUpgradesManager::GetUpgradePrice(currentCar, selectedType, electricCar);
    // Only a positive price is converted; a negative one must stay negative, because CanBuy reads
    // it as no price.
    if (PaysInCoins() && price > 0)
        price = ExtensionMethods::ToCoins(price);
    if (moneyImage)
        moneyImage->sprite = PaysInCoins() ? coinSprite : moneySprite;
}

void PerformancePanel::RefreshGains() {
    gainedStats = ToStats(CarUpgradesManager::GetGainedHPAndTorque(currentCar, electricCar));
}

void PerformancePanel::OnCategorySelected(CarUpgradesTypes type, std::function<void()> deselectButton) {
    // The button selected before goes back to its plain look before its callback is replaced. It
    // cannot be the one just pressed, as Press does nothing on a button already selected.
    if (deselectLastButton)
        deselectLastButton();
    selectedType = type;
    level = ReadLevel();
    ApplyCurrencyRule();
    deselectLastButton = std::move(deselectButton);
    SoundLoader().AddFxSound(SoundNames::ButtonClick);
    RefreshGains();
    gainStats = ToStats(CarUpgradesManager::GetHPAndTorquePerLevel(currentCar, electricCar, selectedType));
    // The effect gets the present totals, the next gain and the level ahead of a purchase, because
    // BuyUpgrade only tells it where to settle.
    if (buyUpgradeEffectController)
        buyUpgradeEffectController->SetData(
            {baseStats.Power + gainedStats.Power, baseStats.Torque + gainedStats.Torque}, gainStats, level);
    RefreshUI(false);
}

// With `fetchData` false the level in hand is used as it stands, which suits callers that have
// just read it.
void PerformancePanel::RefreshUI(bool fetchData) {
    if (fetchData)
        level = ReadLevel();
    if (topBarGarage)
        topBarGarage->RefreshTopBar();
    ApplyCurrencyRule();

    const auto name = translatedText.find(selectedType);
    // A type without an entry in the name table is titled with its enum name.
    SetText(title, name != translatedText.end() ? name->second : EnumName(selectedType));
    // Below the top tier both the current and the next level are shown with the gains. At the top
    // the next-level label holds the top level alone, and the current level, gains and arrow are
    // hidden.
    const bool below = level < kMaxUpgradeTier;
    SetText(currentLevel, LevelCaption(level));
    SetText(nextLevel, LevelCaption(below ? level + 1 : kMaxUpgradeTier));

    // Plain figures: only the level-up's counters group their digits.
    SetText(horsePower, std::to_string(static_cast<int>(baseStats.Power + gainedStats.Power)));
    SetText(torque, std::to_string(static_cast<int>(baseStats.Torque + gainedStats.Torque)));
    if (below) {
        SetText(horsePowerGain, std::to_string(static_cast<int>(gainStats.Power)));
        SetText(torqueGain, std::to_string(static_cast<int>(gainStats.Torque)));
    }
    for (const Ref<GameObject>& object : {horsePowerAdd, torqueAdd})
        SetActive(object, below);
    for (const Ref<ui::Text>& label : {horsePowerGain, torqueGain, currentLevel})
        SetActive(label, below);
    SetActive(upgradeArrow, below);
    // The arrow's position and the labels' scale are put back to rest, so each redraw starts from
    // the same layout whatever moved them.
    if (upgradeArrow)
        upgradeArrow->Owner().SetLocalPosition({0, 0, 0});
    for (const Ref<ui::Text>& label : {horsePowerGain, torqueGain, nextLevel})
        if (label)
            label->Owner().SetLocalScale(Vec3{1});

    SetText(priceText, std::to_string(price));
    SetActive(buyButton, CanBuy());
    if (levelsContainer)
        for (int i = 0; i < levelsContainer->ChildCount(); ++i)
            levelsContainer->Child(i).SetActive(i < level);
}

bool PerformancePanel::CanBuy() const {
    // A level that the configuration gives no price has none to pay.
    return level < kMaxUpgradeTier && price >= 0;
}

void PerformancePanel::BuyUpgrade() {
    if (!CanBuy())
        return;
    // Currency, price and level are copied before anything is bought, so the event sent below
    // describes this purchase and not the next one. From level 1 it reports level 2.
    const bool coins = PaysInCoins();
    const int paid = price;
    const int boughtLevel = level + 1;
    const CarUpgradesTypes type = selectedType;
    // A refusal, for too small a balance or a second purchase in the same frame, leaves the tab as
    // it was. The callback can capture by reference because Purchase runs it before returning.
    if (!Purchase(coins ? Wallet::Coins : Wallet::Money, paid,
                  [&] { CarUpgradesManager::BuyUpgrade(currentCar, electricCar, type); }))
        return;

    FirebaseManager::SendSinkEvent(FirebasePerformanceUpgradeModel("performance_upgrade", EnumName(type), boughtLevel,
                                                                   paid, coins ? "coins" : "money"));
    // Read after the upgrade is stored, so the totals given to the effect include the new level.
    RefreshGains();
    // Once the level is bought, so that the figures count up to what the garage shows for the car.
    if (buyUpgradeEffectController) {
        buyUpgradeEffectController->SettleAt(
            {baseStats.Power + gainedStats.Power, baseStats.Torque + gainedStats.Torque});
        buyUpgradeEffectController->BuyUpgradeVisualEffect();
    }
    // Moving up a level can change the currency as well as the price, so the level is read first.
    // RefreshUI is not called here: it would write the final figures at once, over the ones that
    // count up.
    level = ReadLevel();
    ApplyCurrencyRule();
    SetText(priceText, std::to_string(price));
    // Reached the top tier, or the next level has no price: the button goes away instead of being
    // greyed out.
    if (!CanBuy())
        SetActive(buyButton, false);
    if (topBarGarage)
        topBarGarage->RefreshTopBar();
    SoundLoader().AddFxSound(SoundNames::TuningButtonSound);
}

} // namespace fc
