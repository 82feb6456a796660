/*
 * Builds the profile popup as a tree of nodes and hands its StatisticsPopup component references
 * to the texts, bars and pages that show the figures. BuildStatisticsPopup adds the component,
 * lays out a row of tabs over a stack of four pages, and passes each page together with the popup
 * to a builder of its own. The builders compute nothing: they create the value texts empty and
 * store where each figure goes. Last, the pages themselves are handed over, so that the popup can
 * switch between them.
 */
#include "content/screens/company/StatisticsScreen.h"

#include "content/screens/company/CompanyEmblems.h"
#include "content/screens/kit/Kit.h"
#include "engine/ui/widgets/InputField.h"
#include "game/core/input/MyButton.h"
#include "game/menus/StatisticsPopup.h"
#include "game/menus/StatsCategoryButton.h"

namespace fc::content {

using namespace kit;

namespace {

// The pages fill a stack of this fixed height and can't stretch it, so a page that gains a row
// must still fit into 480.
constexpr float kPanelHeight = 480;
constexpr float kSideCardWidth = 420;

/// A tab that lights up by its StatsCategoryButton.
StatsCategoryButton& CategoryTab(Node parent, std::string name, TextIds caption, std::string_view icon) {
    const Node face = TabFace(parent, std::move(name), caption, icon).Flex();
    face.Add<MyButton>();
    auto& tab = face.Add<StatsCategoryButton>();
    tab.image = face;
    // Found by the name that TabFace gives its label; the two names have to stay the same.
    tab.caption = face.Find("Caption");
    // Fill and text colours come in pairs: a selected tab changes to the accent fill and to the
    // ink meant for it at the same time.
    tab.normalButtonColor = kTabColor;
    tab.selectedButtonColor = kAccent;
    tab.normalTextColor = kInk;
    tab.selectedTextColor = kInkOnAccent;
    return tab;
}

/// One of the panels that share the popup's middle; only one shows at a time.
Node PanelPage(Node stack, std::string name) {
    // Every page covers the whole stack, so the pages lie on top of each other. None is hidden
    // here; that is left to the popup.
    return Group(stack, std::move(name)).Fill().AsColumn(kGap);
}

// Both texts of a tile. Most callers keep only the value; the experience tile needs the caption as
// well.
struct TileParts {
    Node caption;
    Node value;
};

/// A tile of the player's statistics: an icon, a caption and a large value.
constexpr float kTileMedallionSize = 76;
/// Low enough to leave room for the caption over the totals.
constexpr float kTotalsTileHeight = 108;

// The part common to both StatTile overloads. The ink colours the value alone, and the words take
// the width that the medallion leaves.
TileParts TileWords(Node tile, TextIds caption, Color ink) {
    const Node words = Column(tile, 2).Flex().Align(kMidLeft);
    return {Label(words, caption, kNote).Named("Caption").Align(kMidLeft),
            Label(words, "", kValue).Named("Value").Align(kMidLeft).Tint(ink)};
}

TileParts StatTile(Node grid, TextIds caption, std::string_view icon, Color ink = kInk) {
    const Node tile = Card(grid, "StatTile").AsRow(kGap).Pad({kGap, kGapSmall});
    Medallion(tile, icon, kAccent, kTileMedallionSize);
    return TileWords(tile, caption, ink);
}

/// A wallet's tile, with the picture that the top bar shows for it.
TileParts StatTile(Node grid, TextIds caption, Currency currency) {
    const Node tile = Card(grid, "StatTile").AsRow(kGap).Pad({kGap, kGapSmall});
    Medallion(tile, currency, kTileMedallionSize);
    // Only Money is tested for, so any other currency gets the ink of the coins.
    return TileWords(tile, caption, currency == Currency::Money ? kMoneyInk : kCoinInk);
}

/// A caption at the left and a value at the right, in a well's column.
Node ValueRow(Node parent, TextIds caption, std::string_view icon, Color ink = kInk, bool money = true) {
    // Returns the text to fill, not the row. For money that is the amount inside a Price; a plain
    // count, such as the number of working cars, passes false and gets a bare label.
    const Node row = FormRow(parent, caption, icon).Height(88);
    row.Find("Caption").Tint(kMutedInk);
    if (money)
        return Price(row, Currency::Money, "", kValue).Find("Amount").Tint(ink);
    return Label(row, "", kValue).Named("Value").Align(kMidRight).Tint(ink);
}

void BuildPlayerPanel(Node page, StatisticsPopup& popup) {
    const Node level = Well(page, "Level").AsRow(kGap).Pad({kGap, kGapSmall});
    // This label and the one for the next level are both 170 wide, so the track between them keeps
    // its place and length whatever the two texts say.
    popup.levelLeftText = Label(level, "", kStrong).Named("LevelNow").Width(170).Align(kMidLeft);
    const Node track = Column(level, kGapTiny).Flex();
    // The popup gets the moving part of the bar, not the whole bar.
    popup.levelProgressBar = ProgressBar(track, kAccent, 22).Find("Fill");
    popup.levelProgressText = Label(track, "", kNote).Named("LevelProgress");
    popup.levelRightText = Label(level, "", kStrong).Named("LevelNext").Width(170).Align(kMidRight).Tint(kAccent);

    // Every figure below counts the whole career: the wallets' tiles are what was ever earned, not the balance.
    Label(page, TextIds::Lifetime, kNote).Named("TotalsCaption").Align(kMidLeft).Tint(kMutedInk);
    // Six tiles in three columns make two rows: 2 * 108 = 216 plus one gap. A seventh tile would
    // open a third row and take another 108 and a gap from the page's 480.
    const Node grid = Grid(page, 3, {kAuto, kTotalsTileHeight}, kGap).Named("Totals");
    popup.creditsValueText = StatTile(grid, TextIds::Money, Currency::Money).value;
    popup.coinsValueText = StatTile(grid, TextIds::Coins, Currency::Coins).value;
    const TileParts xp = StatTile(grid, TextIds::Points, kExperienceIcon);
    popup.xpText = xp.caption;
    popup.xpValueText = xp.value;
    popup.distanceValueText = StatTile(grid, TextIds::DistanceTraveled, "road-variant").value;
    popup.playTimeValueText = StatTile(grid, TextIds::PlayTime, "clock").value;
    popup.jobsDoneValueText = StatTile(grid, TextIds::JobsDone, "briefcase-check").value;

    // No reference to these buttons is stored and no handler is attached here, so their object
    // names are what identifies them. Treat a rename as a change of interface.
    const Node buttons = Row(page, kGap).Named("Scores");
    Button(buttons, "ViewScoreButton", TextIds::ViewScore, Style::Secondary, "trophy").Flex();
    Button(buttons, "SubmitScoreButton", TextIds::SubmitScore, Style::Secondary, "upload").Flex();
    Button(buttons, "AchievementsButton", TextIds::Achievements, Style::Secondary, "trophy-award").Flex();
}

/// The card at the left of the car's and the company's pages: a medallion, a name and a line below.
Node SideCard(Node row, std::string name) {
    return Card(row, std::move(name)).Width(kSideCardWidth).AsColumn(kGapSmall).Align(kCenter);
}

void BuildCarPanel(Node page, StatisticsPopup& popup) {
    const Node row = Row(page, kGap).Named("CarRow").Flex();
    const Node card = SideCard(row, "CarCard");
    Medallion(card, "taxi", kAccent, 150);
    popup.carNameText = Label(card, "", kHeading).Named("CarName");
    // The well and the text inside it have the same name. The popup is given the text directly and
    // doesn't depend on which of them a search would find.
    const Node shift = Well(card, "ShiftLength").Radius(ui::kRound).AsRow(kGapTiny).Pad({kGap, 10});
    Icon(shift, "timer-sand", 34).Tint(kAccent);
    popup.shiftLengthText = Label(shift, "", kStrong).Named("ShiftLength");

    // Four rows of 88 take 352 of the page's 480; the divider, the gaps and the padding share the
    // remaining 128.
    const Node well = Well(row, "CarFigures").AsColumn(kGapTiny).Pad({kGap, kGap}).Flex();
    popup.carRevenueValueText = ValueRow(well, TextIds::CarRevenue, "cash-multiple");
    popup.carGasValueText = ValueRow(well, TextIds::GasCost, "gas-station", kBad);
    popup.carSalaryValueText = ValueRow(well, TextIds::SalaryCost, "worker", kBad);
    Divider(well);
    // The profit is a text of its own that the popup fills; it isn't derived from the rows above
    // it here.
    popup.carProfitValueText = ValueRow(well, TextIds::Profit, "trending-up", kMoneyInk);
}

void BuildCompanyPanel(Node page, StatisticsPopup& popup) {
    const Node row = Row(page, kGap).Named("CompanyRow").Flex();
    const Node card = SideCard(row, "CompanyCard");
    popup.logoPreviews = EmblemPreviews(card, CompanyLogos(), 150);
    popup.companyNameText = Label(card, "", kHeading).Named("CompanyName");
    // The card's width less one gap on either side; the card centres its children, so the strip
    // ends equally far from both edges.
    Chequer(card, 16).Width(kSideCardWidth - 2 * kGap);

    const Node well = Well(row, "CompanyFigures").AsColumn(kGapTiny).Pad({kGap, kGap}).Flex();
    popup.workingCarsValueText = ValueRow(well, TextIds::WorkingCarsNumber, "taxi", kInk, false);
    popup.totalRevenueValueText = ValueRow(well, TextIds::TotalRevenue, "cash-multiple");
    popup.expensesValueText = ValueRow(well, TextIds::Expenses, "gas-station", kBad);
    Divider(well);
    popup.totalCompanyProfitValueText = ValueRow(well, TextIds::TotalCompanyProfit, "trending-up", kMoneyInk);
}

void BuildCompanyInfoPanel(Node page, StatisticsPopup& popup) {
    Heading(page, TextIds::CompanyInfo);
    const Node name = Well(page, "CompanyNameForm").AsColumn(kGapSmall).Pad(kGap);
    Label(name, TextIds::CompanyName, kNote).Align(kMidLeft);
    const Node nameRow = Row(name, kGap);
    popup.companyNameFieldText = InputField(nameRow, "CompanyNameEdit", "", 20).Flex();
    Button(nameRow, "ChangeCompanyNameButton", TextIds::Change, Style::Secondary, "pencil");

    const Node size = Well(page, "CompanySizeForm").AsRow(kGap).Pad({kGap, kGapSmall});
    Medallion(size, "taxi", kAccent, 100);
    const Node words = Column(size, 2).Flex().Align(kMidLeft);
    Label(words, TextIds::CompanySize, kNote).Align(kMidLeft);
    popup.companySize = Label(words, "", kTitle).Named("CompanySizeValue").Align(kMidLeft);
    // The popup gets the button's object as well as the price inside it, so it can switch the
    // whole button or change only the number.
    const Node upgrade = PriceButton(size, "CompanySizeUpgradeButton", TextIds::Upgrade, Currency::Coins);
    upgrade.MinWidth(400);
    popup.upgradeButtonHolder = upgrade.Object();
    popup.upgradeCost = upgrade.Find("Amount");
}

void BuildStatisticsPopup(GameObject& root) {
    // Added before any page is built, because the builders write straight into it.
    auto& popup = root.AddComponent<StatisticsPopup>();
    const auto [window, title, body] = Popup(root, TextIds::Profile, {.width = 1500, .icon = "account-circle"});

    const Node tabs = Row(body, kGapSmall).Named("Tabs");
    // These three carry a StatsCategoryButton and light up. The company info button after them is
    // a plain button outside this list, so it never shows as selected.
    popup.categoryButtons = {CategoryTab(tabs, "PlayerStatistics", TextIds::PlayerStats, "account"),
                             CategoryTab(tabs, "CarStatistics", TextIds::CarStats, "car"),
                             CategoryTab(tabs, "CompanyStatistics", TextIds::CompanyStats, "chart-line")};
    Button(tabs, "CompanyInfo", TextIds::CompanyInfo, Style::Secondary, "office").Height(kFieldHeight);

    // The height is set here because pages that fill their parent give it no height of its own.
    const Node stack = Group(body, "Pages").Height(kPanelHeight);
    const Node player = PanelPage(stack, "PlayerPage");
    BuildPlayerPanel(player, popup);
    const Node car = PanelPage(stack, "CarPage");
    BuildCarPanel(car, popup);
    const Node company = PanelPage(stack, "CompanyPage");
    BuildCompanyPanel(company, popup);
    const Node info = PanelPage(stack, "CompanyInfoPage");
    BuildCompanyInfoPanel(info, popup);

    // The three statistics holders are lists, here with one page each, while companyCreationHolder
    // takes a single object, the company info page.
    popup.playerStatisticsHolder = {player.Object()};
    popup.carStatisticsHolder = {car.Object()};
    popup.companyStatisticsHolder = {company.Object()};
    popup.companyCreationHolder = info.Object();
}

} // namespace

void RegisterStatisticsPopup() {
    // The string is the key under which the popup is requested, so it must match the one used by
    // whoever opens it.
    RegisterTemplate("Popups/StatisticsPopup", BuildStatisticsPopup);
}

} // namespace fc::content
