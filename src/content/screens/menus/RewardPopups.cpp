/*
 * Builds the challenges popup, with its tabs, countdown and scrolling list, and the daily reward
 * popup, with its calendar of days. Each popup makes a single row or tile from a local template,
 * switches it off and gives its script to the popup's component as the element to copy. The row
 * and tile builders create the parts for every state at once and hand their scripts the references
 * and colours, so the scripts can change state without building anything. Notice and Surface give
 * both tabs and both kinds of element a common look.
 */
#include "content/screens/menus/RewardPopups.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/PrizeCarArt.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/input/MyButton.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/AutoResizeGrid.h"
#include "game/menus/ChallengeScript.h"
#include "game/menus/ChallengesPopup.h"
#include "game/menus/DailyButtonScript.h"
#include "game/menus/DailyRewardPopup.h"

namespace fc::content {

using namespace kit;

namespace {

constexpr float kChallengesWidth = 1560;
constexpr float kChallengesHeight = 840;
constexpr float kRowHeight = 148;
// Shared by the progress, the claim button, the claimed text and the prize, so that a row keeps
// its columns whichever of them is shown.
constexpr float kRowSideWidth = 230;

constexpr float kCalendarWidth = 1600;
constexpr Vec2 kTileSize{228, 236};

/// A red dot at the top right of its parent, for something that waits to be claimed.
Node Notice(Node parent) {
    const Node dot = Shape(parent, kBad, ui::kRound).Named("Notice").Size(30).At(kTopRight, {-8, -8});
    return dot.Border(kWhite, 3).Shade(kSoftShade).Glow(kBad.WithAlpha(0.5f), 12).Hidden();
}

/// The face of a row or a tile, whose colour its script sets by state.
Node Surface(Node parent) {
    const Node face = Shape(parent, kTabColor, kRadius).Named("Face").Fill().Shade(kSoftShade).Border(kWhite);
    // Takes the place of the white passed to Border just before.
    face.Get<ui::Image>().border = kRimLight;
    return face;
}

/// One challenge: the cup, its name and what to do, then the progress or the claim, and the prize.
void BuildChallengeRow(GameObject& root) {
    // The root carries the button, so that the row's name is the button's.
    const Node holder = Pressable(Node(root), "ChallengeRow").Height(kRowHeight);
    // Rows that cannot be claimed yet still read clearly.
    holder.Get<MyButton>().greysOut = false;
    // Everything visible sits on this face, a child of the holder, while the button and the script
    // are on the holder itself. The script needs the face as its background.
    const Node row = Surface(holder).AsRow(kGap).Pad({kGap, kGapSmall});
    auto& script = holder.Add<ChallengeScript>();
    script.background = row.Get<ui::Image>();
    // The colours by state are given here as data; the script holds no look of its own for them.
    script.inProgressState = Color::Hex(0x2C3654);
    script.readyToClaimState = Color::Hex(0x1E5A3E);
    script.claimedState = Color::Hex(0x1A1F31);
    script.activeCup = kAccent;
    script.inactiveCup = kMutedInk.WithAlpha(0.55f);

    // The cup's place stays when a claimed row hides it, so that the rows line up.
    script.cup = Icon(Group(row, "Cup").Size(84), "trophy", 84).Get<ui::Image>();

    const Node words = Column(row, 6).Flex().Align(kMidLeft);
    script.challengeNameText = Label(words, "", kHeading).Align(kMidLeft).Named("Name");
    script.challengeDescriptionText = Label(words, "", {ui::Font::Medium, 28, kMutedInk}).Align(kMidLeft);

    // Progress, claim and claimed are three contents for the same column of the row. All are
    // built, and each has a field of its own, so the script can show the one that fits the state.
    const Node stats = Column(row, 2).Named("Stats").Width(kRowSideWidth).Align(kCenter);
    script.statsGroup = stats;
    script.statsText = Label(stats, "", kValue).Named("Progress");
    script.statsDescriptionText = Label(stats, "", kNote).Named("Units");

    const Node claim = Shape(row, kGood, kRadius).Named("Claim").Size(kRowSideWidth, 104).Shade(kSoftShade);
    // The claim caption and the small reward text below it are stacked without a gap, and
    // claimGroup covers both.
    claim.Glow(kGood.WithAlpha(0.35f), kGapSmall).AsColumn(0).Align(kCenter);
    script.claimGroup = claim;
    script.claimText = Label(claim, "", {ui::Font::Black, 38, kInkOnAccent, 0.04f}).Named("ClaimCaption");
    script.rewardText = Label(claim, "", {ui::Font::Bold, 22, kInkOnAccent.WithAlpha(0.75f), 0.1f});

    script.claimedText = Label(row, "", {ui::Font::Black, 34, kMutedInk, 0.06f}).Named("Claimed").Width(kRowSideWidth);

    const Node prize = Row(row, kGapTiny).Named("Prize").Width(kRowSideWidth);
    // The fields are named for coins, but the icon and the ink are those of Currency::Money.
    script.coinsIcon = CurrencyIcon(prize, Currency::Money, 52).Object();
    script.coinsValueText = Label(prize, "", {ui::Font::Black, 40, kMoneyInk, 0.01f}).Named("Amount");
}

/// A tab with its notice.
Node TabWithNotice(Node parent, std::string name, Ref<MyButton>& tab, Ref<ui::Text>& caption, Ref<GameObject>& notice,
                   std::string_view icon) {
    const Node node = Tab(parent, std::move(name), "", icon).Width(320);
    tab = node.Get<MyButton>();
    caption = node.Find("Caption");
    notice = Notice(node).Object();
    return node;
}

} // namespace

void BuildChallengesPopup(GameObject& root) {
    auto& popup = root.AddComponent<ChallengesPopup>();
    const auto [window, title, body] =
        Popup(root, "", {.width = kChallengesWidth, .height = kChallengesHeight, .icon = "trophy"});
    popup.titleText = title.Get<ui::Text>();
    popup.activeColor = kInk;
    popup.inactiveColor = kMutedInk;

    const Node bar = Row(body, kGapSmall).Named("Tabs");
    TabWithNotice(bar, "DailyButton", popup.dailyButtonImage, popup.dailyText, popup.dailyButtonNotificationImage,
                  "calendar-today");
    TabWithNotice(bar, "LifetimeButton", popup.lifetimeButtonImage, popup.lifetimeText,
                  popup.lifetimeButtonNotificationImage, "star-circle");
    // Takes up the free width, which pushes the countdown to the right end of the bar.
    Spacer(bar);
    const Node countdown = Well(bar, "Countdown").AsRow(kGapTiny).Pad({kGap, kGapTiny}).Height(kFieldHeight);
    Icon(countdown, "timer-sand", 40).Tint(kAccent);
    Label(countdown, TextKey{"NewChallengesIn"}, kNote).MaxWidth(220);
    // The fixed width keeps the line still while the digits change.
    popup.remainingTimeDailyChallenges =
        Label(countdown, "00:00:00", kValue).Named("RemainingTime").Width(170).Get<ui::Text>();

    const ScrollParts list = ScrollList(body, kGapSmall);
    // The popup has a fixed height, and the list takes what the tabs leave of it.
    list.view.Flex();
    popup.scrollBar = list.view.Get<ui::ScrollView>();
    popup.challengesHolder = list.content.Object();
    // The row is made inside the list's content, then switched off so that the pattern itself is
    // not seen as a challenge. It has to stay alive as long as the popup may copy it.
    GameObject& row = Instantiate(Template{"ChallengeRow", BuildChallengeRow}, &list.content.Object());
    row.SetActive(false);
    popup.challengeElement = row.Require<ChallengeScript>();
}

namespace {

/// One day of the calendar.
void BuildDayTile(GameObject& root) {
    const Node holder = Pressable(Node(root), "DayTile");
    holder.Get<MyButton>().greysOut = false;
    const Node tile = Surface(holder).AsColumn(kGapTiny).Pad({kGapSmall, kGapSmall}).Align(kCenter);
    auto& script = holder.Add<DailyButtonScript>();
    script.bgImage = tile.Get<ui::Image>();
    // The fields called sprites take plain colours here, which tint the face of the tile: past,
    // ready to claim and still to come.
    script.pastDatSprite = Color::Hex(0x1A1F31);
    script.readyToClaimSprite = kAccent;
    script.futureDaySprite = Color::Hex(0x2C3654);
    script.pastDayTitleColor = kMutedInk.WithAlpha(0.7f);
    script.pastDayPrizeColor = kMutedInk.WithAlpha(0.7f);
    script.readyToClaimTitleColor = kInkOnAccent;
    script.readyToClaimPrizeColor = kInkOnAccent;
    script.futureDayTitleColor = kInk;
    script.futureDayTimeColor = kAccent;

    script.dayNumberText = Label(tile, "", {ui::Font::Black, 34, kInk, 0.04f}).Named("DayNumber");
    const Node prizes = Column(tile, 4).Named("Prizes").Flex().Align(kCenter);
    // A day's prize is a car picture, money or coins. All three are built into one column, and the
    // script has a reference to each so that it can show what the day gives.
    script.rewardImage = Picture(prizes, {}, 190, 104).Named("CarPrize").Get<ui::Image>();
    script.dollarsGroup = Price(prizes, Currency::Money, "", {ui::Font::Black, 34}).Named("Money").Object();
    // Searched for within its own group, because the money and the coins both have a child named
    // "Amount" and a search from the tile could not tell them apart.
    script.dollarsvalueText = Node(*script.dollarsGroup).Find("Amount");
    script.coinsGroup = Price(prizes, Currency::Coins, "", {ui::Font::Black, 34}).Named("CoinsPrize").Object();
    script.coinsValueText = Node(*script.coinsGroup).Find("Amount");
    script.timeText = Label(tile, "", {ui::Font::Black, 28, kAccent, 0.04f}).Named("Time");
    script.claimedText = Label(tile, "", {ui::Font::Bold, 26, kMutedInk, 0.08f}).Named("State");
}

} // namespace

void BuildDailyRewardPopup(GameObject& root) {
    auto& popup = root.AddComponent<DailyRewardPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = kCalendarWidth, .icon = "gift"});
    popup.titleText = title.Get<ui::Text>();
    // Two rows of six days. The grid shares its area among them, and takes its gap once more at the ends.
    constexpr Vec2 kDays{6, 2};
    const Node grid = Grid(body, static_cast<int>(kDays.x), kTileSize, kGapSmall).Named("Days");
    // Room for 6 tiles of 228 and 2 rows of 236, which is 1368 by 472, plus one gap for each
    // column and each row.
    grid.Size((kTileSize.x + kGapSmall) * kDays.x, (kTileSize.y + kGapSmall) * kDays.y);
    // Gets the same counts as the grid, both from kDays, so the two cannot disagree. The casts are
    // needed because Vec2 holds floats.
    auto& fill = grid.Add<AutoResizeGrid>();
    fill.col = static_cast<int>(kDays.x);
    fill.row = static_cast<int>(kDays.y);
    // One tile stands in the grid as the pattern for the days and is switched off, in the same way
    // as the challenge row.
    GameObject& tile = Instantiate(Template{"DayTile", BuildDayTile}, &grid.Object());
    tile.SetActive(false);
    popup.dayButtonPrefab = tile.Require<DailyButtonScript>();
    // The list of car pictures gets this one painted entry.
    popup.carRewardSprite.push_back(PaintedSprite("DailyReward/PrizeCar", PaintPrizeCar));
}

} // namespace fc::content
