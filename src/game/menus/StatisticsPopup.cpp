/*
 * Fills the statistics popup from the player's totals and the company's figures and handles its
 * buttons. Start writes the texts through SetupTexts and then opens the panel held in a global
 * state, so a caller can choose the panel before the popup exists. The tabs show and hide groups
 * of objects and do not recompute the figures. A company upgrade changes both the coins and the
 * company, and writes them in one batch.
 */
#include "game/menus/StatisticsPopup.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/company/CompanyLook.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/GarageManager.h"
#include "game/menus/StatsCategoryButton.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/GameServiceNames.h"
#include "services/Services.h"

#include <fmt/core.h>

namespace fc {
namespace {

using widgets::SetText;

// Lives outside the popup, so the chosen panel outlasts it. The player's panel opens unless
// SetDefaultPanel says otherwise.
struct StatisticsState {
    int defaultPanelIndex = StatisticsPopup::kPlayerPanel;
};

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr double kMillisecondsPerSecond = 1000;

// The instance is used without a null test, so a GameManager has to exist before the popup starts.
CompanyManager& Company() {
    return GameManager::Instance()->CompanyManager();
}

/// The car that the garage shows, or the selected one elsewhere.
int CarOnShow() {
    const GarageManager* garage = GarageManager::Instance();
    return ToInt(garage ? garage->CurrentCar() : CarDealer::SelectedCar());
}

} // namespace

int StatisticsPopup::DefaultPanel() {
    return Global<StatisticsState>().defaultPanelIndex;
}

// Takes effect at the next Start; a popup already open stays on its panel. The tabs do not call
// this, so browsing them leaves the default alone.
void StatisticsPopup::SetDefaultPanel(int panel) {
    Global<StatisticsState>().defaultPanelIndex = panel;
}

StatisticsPopup::StatisticsPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("ViewScoreButton", [] { ShowLeaderboards(); });
    OnClick("SubmitScoreButton", [this] { SubmitScores(); });
    OnClick("AchievementsButton", [] { ShowAchievements(); });
    OnClick("PlayerStatistics", [this] { ToggleStatisticsHolders(kPlayerPanel); });
    OnClick("CarStatistics", [this] { ToggleStatisticsHolders(kCarPanel); });
    OnClick("CompanyStatistics", [this] { ToggleStatisticsHolders(kCompanyPanel); });
    OnClick("CompanyInfo", [this] { ToggleStatisticsHolders(kCompanyInfoPanel); });
    OnClick("ChangeCompanyNameButton", [this] { ChangeCompanyName(); });
    OnClick("CompanySizeUpgradeButton", [this] { UpgradeCompanySize(); });
}

void StatisticsPopup::Start() {
    GenericPopup::Start();
    SetupTexts();
    // Has to follow SetupTexts, which hides `companyCreationHolder`. The other way round, a
    // default of `kCompanyInfoPanel` would be hidden again at once.
    ToggleStatisticsHolders(DefaultPanel());
}

// Takes a snapshot: the figures are read when the popup starts and do not move while it is open.
// The company name and the upgrade row are the exceptions, as their own actions repaint them.
void StatisticsPopup::SetupTexts() {
    const GameStatusTracker& status = GameStatus();
    SetText(xpText, TextLoaderManager::GetText("XpPoints"));

    // Levels count from 0 in the status and from 1 on screen: a stored level of 3 shows 4 on the
    // left of the bar and 5, the next one, on the right.
    const int level = status.GetUserXPLevel();
    SetText(levelLeftText, TextLoaderManager::GetText("LevelNumber", std::to_string(level + 1)));
    SetText(levelRightText, TextLoaderManager::GetText("LevelNumber", std::to_string(level + 2)));
    // The XP gained within the present level. If a level took 1000 XP, a total of 3400 at level 3
    // would leave 3400 - 3000 = 400 and fill 0.4 of the bar.
    const int progress = status.TotalXP() - level * GameStatusTracker::xpToLevelUp;
    SetText(levelProgressText, FormatNumber(progress) + " / " + FormatNumber(GameStatusTracker::xpToLevelUp));
    if (levelProgressBar)
        levelProgressBar->fillAmount = static_cast<float>(progress) / GameStatusTracker::xpToLevelUp;

    // Each total under its own label.
    SetText(creditsValueText, FormatNumber(status.AllTimeMoney()));
    SetText(coinsValueText, FormatNumber(status.AllTimeCoins()));
    const float distance = GeneralFunctions::GetDistance(status.DistanceTraveled());
    // The cast drops the fraction, so 12.9 shows as 12. Number and unit both come from
    // GeneralFunctions and belong together.
    SetText(distanceValueText, FormatNumber(static_cast<std::int64_t>(distance)) + GeneralFunctions::GetDistanceUnit());
    SetText(xpValueText, FormatNumber(status.TotalXP()));
    // Shown as days, hours, minutes and seconds, each of at least two digits: 93,784 seconds give
    // 01:02:03:04. The days are not wrapped, so they can grow to three digits.
    const auto seconds = static_cast<std::int64_t>(status.PlayTime());
    SetText(playTimeValueText, fmt::format("{:02}:{:02}:{:02}:{:02}", seconds / kSecondsPerDay, seconds / 3600 % 24,
                                           seconds / 60 % 60, seconds % 60));
    SetText(jobsDoneValueText, FormatNumber(status.TaxiMissionsDone() + status.PrivateMissionsDone()));

    const CompanyManager& company = Company();
    const int car = CarOnShow();
    SetText(carNameText, GeneralFunctions::AddSpaceInString(EnumName(static_cast<CarName>(car))));
    SetText(carRevenueValueText, FormatNumber(company.CalculateCarRevenue(car, 1)));
    SetText(carSalaryValueText, FormatNumber(company.CalculateSalary(car, 1)));
    SetText(carGasValueText, FormatNumber(company.CalculateFuelCost(car, 1)));
    SetText(carProfitValueText, FormatNumber(company.CalculateProfit(car, 1)));

    SetText(shiftLengthText, FormatMinutesSeconds(company.ShiftSeconds()));
    // The place in `logoPreviews` is the logo's number, so the order of the list matters. An empty
    // slot is skipped but still counts.
    for (std::size_t logo = 0; logo < logoPreviews.size(); ++logo)
        if (logoPreviews[logo])
            logoPreviews[logo]->SetActive(static_cast<int>(logo) == CompanyLook::Logo());

    SetText(totalRevenueValueText, FormatNumber(company.CalculateTotalRevenue()));
    SetText(expensesValueText, FormatNumber(company.CalculateExpenses()));
    SetText(workingCarsValueText, std::to_string(company.NumberOfWorkingCars()));
    SetText(totalCompanyProfitValueText, FormatNumber(CompanyManager::Data().TotalProfitMade));
    SetText(companyNameText, CompanyManager::Data().CompanyName);
    // The name appears twice: as a plain label and in the field where it can be edited, which
    // starts from the present name.
    if (companyNameFieldText)
        companyNameFieldText->text = CompanyManager::Data().CompanyName;

    if (companyCreationHolder)
        companyCreationHolder->SetActive(false);
    RefreshUpgradeCompanyInfo();
}

// Stores the price it shows in `upgradePrice`, and UpgradeCompanySize charges that same field, so
// the player pays what the label says. It must run again after an upgrade, or the old price would
// be charged for the next step.
void StatisticsPopup::RefreshUpgradeCompanyInfo() {
    const CompanyManager& company = Company();
    upgradePrice = company.GetUpgradeSizePrice();
    const bool full = company.MaxSizeReached();
    if (upgradeButtonHolder)
        upgradeButtonHolder->SetActive(!full);
    SetText(upgradeCost, FormatNumber(upgradePrice));
    // A company of size 3 with 20 cars in the game reads "3/20"; at full size the word replaces
    // the numbers and the button is hidden.
    SetText(companySize, full ? "MAX" : fmt::format("{}/{}", company.GetActualSize(), CarDefaults::GetNumberOfCars()));
}

// `companyCreationHolder` is a single object, hidden first and shown again for `kCompanyInfoPanel`
// alone; the other panels are lists of objects. An index that matches no panel hides everything
// and deselects the tabs.
void StatisticsPopup::ToggleStatisticsHolders(int activeIndex) {
    if (companyCreationHolder)
        companyCreationHolder->SetActive(false);
    ToggleChildrenActive(playerStatisticsHolder, activeIndex == kPlayerPanel);
    ToggleChildrenActive(carStatisticsHolder, activeIndex == kCarPanel);
    ToggleChildrenActive(companyStatisticsHolder, activeIndex == kCompanyPanel);
    if (activeIndex == kCompanyInfoPanel && companyCreationHolder)
        companyCreationHolder->SetActive(true);
    // A tab's place in `categoryButtons` is compared with the panel index, so the list must follow
    // the numbering of the panel constants.
    for (std::size_t tab = 0; tab < categoryButtons.size(); ++tab) {
        if (!categoryButtons[tab])
            continue;
        if (static_cast<int>(tab) == activeIndex)
            categoryButtons[tab]->Select();
        else
            categoryButtons[tab]->Deselect();
    }
}

void StatisticsPopup::ToggleChildrenActive(const std::vector<Ref<GameObject>>& holder, bool isActive) {
    for (const Ref<GameObject>& element : holder)
        if (element)
            element->SetActive(isActive);
}

// Sends the distance as the status keeps it, not passed through GetDistance as on the panel, so
// scores do not depend on how the popup shows it. Fractions are cut off.
void StatisticsPopup::SubmitScores() const {
    const GameStatusTracker& status = GameStatus();
    services::GameServices& services = *services::Get().gameServices;
    services.SubmitScore(EnumName(LeaderboardNames::AllTimeEarnings), status.AllTimeMoney());
    services.SubmitScore(EnumName(LeaderboardNames::OverallDistanceDrive),
                         static_cast<std::int64_t>(status.DistanceTraveled()));
    services.SubmitScore(EnumName(LeaderboardNames::LevelReached), status.TotalXP());
    // Play time goes out in milliseconds. Multiplying before the cast keeps the part below a
    // second: 90.5 seconds become 90,500.
    services.SubmitScore(EnumName(LeaderboardNames::HoursPlayed),
                         static_cast<std::int64_t>(status.PlayTime() * kMillisecondsPerSecond));
}

void StatisticsPopup::ShowLeaderboards() {
    services::Get().gameServices->ShowLeaderboards();
}

void StatisticsPopup::ShowAchievements() {
    services::Get().gameServices->ShowAchievements();
}

// The name is trimmed before use, so "  Night Cabs " is stored as "Night Cabs". A field of blanks
// counts as empty and gets the present name back. The data is changed before SaveData, which takes
// no name of its own.
void StatisticsPopup::ChangeCompanyName() {
    if (!companyNameFieldText)
        return;
    // A company keeps a name: an emptied field changes nothing.
    const std::string name(Trim(companyNameFieldText->text));
    if (name.empty()) {
        companyNameFieldText->text = CompanyManager::Data().CompanyName;
        return;
    }
    CompanyManager::Data().CompanyName = name;
    SetText(companyNameText, name);
    Company().SaveData();
    FirebaseManager::SendCustomEvent("company_name_changed");
}

void StatisticsPopup::UpgradeCompanySize() {
    GameStatusTracker& status = GameStatus();
    // Tested at the tap against the stored price; a full company is turned away here too, not just
    // by its hidden button.
    if (status.TotalCoins() < upgradePrice || Company().MaxSizeReached())
        return;
    // The coins are saved with the step, so that neither can be had without the other.
    RecordBatch batch;
    status.SetTotalCoins(status.TotalCoins() - upgradePrice);
    Company().UpgradeCompanySize();
    status.SaveGameStatus(true);
    // A failed commit is logged and the popup carries on with the values in memory.
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);
    // The size has changed, so the next price, the size label and the button's visibility are
    // worked out again.
    RefreshUpgradeCompanyInfo();
}

} // namespace fc
