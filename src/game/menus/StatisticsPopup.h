#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

class StatsCategoryButton;
namespace ui {
class Image;
class InputField;
class Text;
} // namespace ui

/// The player's profile: their statistics, those of the car in the garage over a whole shift, the company's, and the
/// company's name and size, where the fleet grows for coins. It also submits the scores to the leaderboards and opens
/// the leaderboard and achievement screens. Whoever opens it chooses the panel first (`SetDefaultPanel`).
class StatisticsPopup final : public GenericPopup {
public:
    static constexpr int kPlayerPanel = 0;
    static constexpr int kCarPanel = 1;
    static constexpr int kCompanyPanel = 2;
    static constexpr int kCompanyInfoPanel = -1;

    /// The panel that the next opening shows.
    static int DefaultPanel();
    static void SetDefaultPanel(int panel);

    StatisticsPopup();

    // Scene wiring; the labels carry their own texts.

    Ref<ui::Text> xpText;
    Ref<ui::Text> creditsValueText, coinsValueText, xpValueText, distanceValueText, playTimeValueText,
        jobsDoneValueText;
    Ref<ui::Text> levelLeftText, levelRightText, levelProgressText;
    /// Its fill is the share of the way to the next level.
    Ref<ui::Image> levelProgressBar;

    Ref<ui::Text> carNameText, carRevenueValueText, carSalaryValueText, carGasValueText, carProfitValueText;
    Ref<ui::Text> totalRevenueValueText, expensesValueText, workingCarsValueText, totalCompanyProfitValueText;
    /// Optional: the length of a shift, and the company's emblem, one for each of the chooser's, of which the chosen
    /// one is shown.
    Ref<ui::Text> shiftLengthText;
    std::vector<Ref<GameObject>> logoPreviews;

    Ref<ui::InputField> companyNameFieldText;
    Ref<ui::Text> companyNameText, companySize, upgradeCost;
    Ref<GameObject> upgradeButtonHolder;

    /// The panel tabs, in panel order.
    std::vector<Ref<StatsCategoryButton>> categoryButtons;
    std::vector<Ref<GameObject>> playerStatisticsHolder, carStatisticsHolder, companyStatisticsHolder;
    Ref<GameObject> companyCreationHolder;

    void Start() override;
    void SetupTexts();
    /// 0, 1 and 2 show that panel and select its tab; -1 shows the company's information and selects no tab.
    void ToggleStatisticsHolders(int activeIndex);
    void RefreshUpgradeCompanyInfo();
    void SubmitScores() const;
    static void ShowLeaderboards();
    static void ShowAchievements();
    void ChangeCompanyName();
    int UpgradePrice() const { return upgradePrice; }

private:
    static void ToggleChildrenActive(const std::vector<Ref<GameObject>>& holder, bool isActive);
    void UpgradeCompanySize();

    int upgradePrice = 10;
};

} // namespace fc
