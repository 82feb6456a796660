#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/CarName.h"
#include "game/catalogue/upgrades/CarUpgradesTypes.h"
#include "game/garage/BuyUpgradeEffectController.h"
#include "game/garage/VisualPanel.h"

#include <functional>
#include <map>

namespace fc {

class TopBarGarage;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

struct PerformanceIcon {
    CarUpgradesTypes Type{};
    ui::Sprite Icon;
};

/// The performance tab: the upgrades that suit the car, and for the one selected its level, the power and torque
/// with what the next level adds, and that level's price. Levels 1 and 2 cost money, level 3 costs coins.
class PerformancePanel final : public VisualPanel {
public:
    std::vector<PerformanceIcon> mappedIcons;
    /// Of a PerformanceCategoryButton; one is made under `upgradeButtonsContainer` for each upgrade.
    Template categoryButtonTemplate;
    Ref<GameObject> upgradeButtonsContainer;
    Ref<ui::Text> priceText;
    Ref<ui::Button> buyButton;
    /// One child for each level, shown once it is bought.
    Ref<GameObject> levelsContainer;
    Ref<ui::Image> upgradeArrow;
    Ref<BuyUpgradeEffectController> buyUpgradeEffectController;
    Ref<ui::Text> title, currentLevel, nextLevel, horsePower, horsePowerGain, torque, torqueGain;
    /// Shown with the gains.
    Ref<GameObject> horsePowerAdd, torqueAdd;
    Ref<TopBarGarage> topBarGarage;
    /// The currency of the price.
    Ref<ui::Image> moneyImage;
    ui::Sprite moneySprite, coinSprite;
    /// The category buttons' group, which slides with the tab.
    Ref<VisualPanel> buttonsContainer;

    void OnCreate() override;
    /// The buy button is greyed out while the wallet does not cover the price.
    void LateUpdate() override;
    void Show() override;
    void Hide() override;

    CarUpgradesTypes SelectedType() const { return selectedType; }
    int Level() const { return level; }
    int Price() const { return price; }
    /// The wallet of the next level.
    bool PaysInCoins() const { return level == kMaxUpgradeTier - 1; }
    /// There is a next level, and it has a price.
    bool CanBuy() const;

private:
    void OnCategorySelected(CarUpgradesTypes type, std::function<void()> deselectButton);
    void BuyUpgrade();
    void RefreshUI(bool fetchData);
    int ReadLevel() const;
    /// The next level's price in its own currency, and the currency's picture.
    void ApplyCurrencyRule();
    void RefreshGains();

    CarName currentCar{};
    bool electricCar = false;
    CarUpgradesTypes selectedType = CarUpgradesTypes::ECU;
    std::function<void()> deselectLastButton;
    int level = 0;
    int price = 0;
    std::map<CarUpgradesTypes, std::string> translatedText;
    Stats baseStats;
    Stats gainedStats;
    Stats gainStats;
};

} // namespace fc
