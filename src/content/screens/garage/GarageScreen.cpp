/*
 * Builds the garage's widget tree under one root object and gives the GarageInterface component
 * references to the parts it works with. BuildGarageScreen adds that component first, then passes
 * the screen node and the component to one Build function per region, each of which lays out its
 * region and fills in the matching fields. Nodes made later lie over earlier ones, so the order of
 * the calls is also the stacking order. Child nodes are looked up by name with Find, so the names
 * used here and in the kit have to agree. Labels made with an empty string are placeholders for
 * values that are not known while building.
 */
#include "content/screens/garage/GarageScreen.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/TopBars.h"
#include "engine/scene/Resources.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/Control.h"
#include "game/core/input/MyButton.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/HighlightButton.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/GameModeButton.h"
#include "game/garage/GarageInterface.h"
#include "game/garage/PlayButton.h"
#include "game/garage/SendToWorkButton.h"
#include "game/menus/TopBarGarage.h"

namespace fc::content {

using namespace kit;

namespace {

// A mode tab is built at this width; the selected width goes to its GameModeButton instead and
// makes the tab 80 units wider.
constexpr float kTabWidth = 250;
constexpr float kSelectedTabWidth = 330;
constexpr float kCategoryWidth = 340;
constexpr float kArrowSize = 112;
// A little below the middle, as fractions of the screen from its bottom left.
constexpr Vec2 kPrevArrowAt{0, 0.4f}, kNextArrowAt{1, 0.4f};
constexpr float kTitleWidth = 520;
constexpr float kSendToWorkWidth = 300;
/// Where the category list rests closed, folded and to the left; open, it slides to its place.
constexpr float kCategoryClosedX = -130;
// Negative, so neighbouring buttons of the closed list overlap by 70 units instead of standing
// apart.
constexpr float kCategoryClosedSpacing = -70;

// The fixed data of one mode tab. The name becomes the node's name, the caption and icon its face.
struct ModeTab {
    const char* name;
    TextIds caption;
    const char* icon;
};
// BuildModes picks these entries by index, 0 for taxi, 1 for private and 2 for limousine, so
// reordering the table would put the wrong tab into each field of the garage.
constexpr ModeTab kModeTabs[] = {{"TaxiButton", TextIds::Taxi, "taxi"},
                                 {"PrivateButton", TextIds::Private, "account"},
                                 {"LimousineButton", TextIds::Limousine, "crown"}};

// Unlike a mode tab, a category has no TextIds caption; textKey is a raw key of the text table,
// which Text() wraps.
struct CategoryTab {
    GarageCategory category;
    const char* textKey;
    const char* icon;
};
/// In the order of GarageCategory, which is the order the screen reads them in.
constexpr CategoryTab kCategoryTabs[] = {
    {GarageCategory::Regular, "RegularCars", "car"},       {GarageCategory::SUV, "SUVCars", "truck"},
    {GarageCategory::Performance, "Performance", "gauge"}, {GarageCategory::Luxury, "LuxuryCars", "diamond"},
    {GarageCategory::Supercar, "SupercarCars", "flash"},   {GarageCategory::Hypercar, "HypercarCars", "rocket"},
    {GarageCategory::All, "AllCars", "view-grid"},         {GarageCategory::Owned, "OwnedCars", "key-variant"}};

/// A text of the table that has no TextIds name, which follows the language.
TextKey Text(std::string_view key) {
    return {std::string(key)};
}

// The same face serves the component as image, rectangle and parent of the caption and icon, which
// TabFace has already created under the names looked up here.
Ref<GameModeButton> BuildModeTab(Node row, const ModeTab& tab) {
    const Node face = TabFace(row, tab.name, tab.caption, tab.icon).Width(kTabWidth);
    face.Add<MyButton>();
    auto& mode = face.Add<GameModeButton>();
    mode.buttonText = face.Find("Caption");
    mode.icon = face.Find("Icon");
    mode.image = face;
    mode.rectTransform = face;
    mode.selectedWidth = kSelectedTabWidth;
    mode.normalButtonColor = kTabColor;
    mode.selectedButtonColor = kAccent;
    mode.activeColor = kInkOnAccent;
    mode.inactiveColor = kInk;
    // One sprite serves both states, so a selected tab differs through the colours and the width
    // set above, not through its picture.
    mode.activeIcon = mode.inactiveIcon = ui::Sprite::Icon(tab.icon);
    return mode;
}

// The order of the three calls is the order of the tabs in the row, from left to right.
void BuildModes(Node screen, GarageInterface& garage) {
    const Node row = Row(screen, kGapSmall).Named("GameModes").Align(kMidLeft).At(kTopLeft, {kScreenMargin, 150});
    garage.taxiButton = BuildModeTab(row, kModeTabs[0]);
    garage.privateButton = BuildModeTab(row, kModeTabs[1]);
    garage.limousineButton = BuildModeTab(row, kModeTabs[2]);
}

// Makes the sort button with its pulsing outline, then the list of categories in its closed pose.
// Both are anchored to the top left, the list 100 units below the button.
void BuildCategories(Node screen, GarageInterface& garage) {
    const Node sort = Button(screen, "ButtonSortCars", TextIds::Cars, Style::Secondary, "sort-variant")
                          .Height(kFieldHeight)
                          .At(kTopLeft, {kScreenMargin, 250});
    // The fill is fully transparent: what shows is the border and the glow, so the button's own
    // face stays visible beneath.
    const Node highlight = Shape(sort, kWhite.WithAlpha(0), kRadius).Named("Highlight").Fill().Border(kAccent, 4);
    highlight.Glow(kAccent.WithAlpha(0.45f));
    auto& pulse = highlight.Add<HighlightButton>();
    pulse.strength = Vec3{0.08f};
    garage.sortButtonHighlight = pulse;
    garage.sortButton = sort.Object();
    garage.sortButtonText = sort.Find("Caption");

    // The list is built with the closed spacing rather than the open one, so it starts folded.
    const Node holder = Column(screen, kCategoryClosedSpacing).Named("CategoryHolder").Width(kCategoryWidth);
    holder.At(kTopLeft, {kScreenMargin, 350}).Object().SetLocalPosition({kCategoryClosedX, 0, 0});
    garage.categoryHolder = holder.Object();
    garage.categoryLayout = holder.Get<ui::LinearLayout>();
    // The component gets the same two constants that placed the holder above. If they differed,
    // the pose built here and the closed pose the component knows would no longer match.
    garage.categoryClosedX = kCategoryClosedX;
    garage.categoryClosedSpacing = kCategoryClosedSpacing;
    // A CategoryButton is not told its category here; that is carried by the child's name and its
    // place in the holder. A new category therefore needs its table entry at the position of its
    // enum value.
    for (const CategoryTab& tab : kCategoryTabs) {
        const Node face = TabFace(holder, "CategoryButton_" + EnumName(tab.category), Text(tab.textKey), tab.icon);
        face.Shadow();
        face.Find("Caption").Align(kMidLeft).Flex();
        face.Add<MyButton>();
        auto& category = face.Add<CategoryButton>();
        category.image = face;
        category.icon = face.Find("Icon");
        category.text = face.Find("Caption");
        // Opaque, over whatever lies behind the open list.
        category.normalButtonColor = kTabColor.WithAlpha(1);
        // Tinted at once, so the face already has the opaque colour given to the component as its
        // normal one, rather than the colour TabFace left on it.
        face.Tint(category.normalButtonColor);
        category.selectedButtonColor = kAccent;
        category.normalContentColor = kInk;
        category.selectedContentColor = kInkOnAccent;
    }
}

/// A figure of the car: its icon, its value and unit (a fixed one, or one that the screen sets) and what it is.
Ref<ui::Text> Figure(Node strip, std::string_view key, std::string_view icon, const Caption& fixedUnit,
                     Ref<ui::Text>* unit = nullptr) {
    // The fixed width keeps the four figures evenly spaced, whatever the length of their values.
    const Node chip = Column(strip, kGapTiny).Named(std::string(key)).Width(230).Align(kCenter);
    const Node line = Row(chip, kGapTiny);
    Icon(line, icon, 40).Tint(kAccent);
    const Node value = Label(line, "", kValue).Named("Value");
    // A unit pointer wins over fixedUnit: an empty label is made and handed back through it.
    // Without one, a label appears only if fixedUnit has an id or some text. "Power" thus gets its
    // translated unit, "Transmission", which passes an empty string, gets none, and "Weight" gets
    // an empty label to be set later.
    if (unit != nullptr)
        *unit = Label(line, "", kNote).Named("Unit");
    else if (fixedUnit.id || !fixedUnit.text.empty())
        Label(line, fixedUnit, kNote).Named("Unit");
    Label(chip, Text(key), kNote);
    return value;
}

void BuildInfo(Node screen, GarageInterface& garage) {
    // The class of the car, big, under the tabs; its figures in a strip above the buttons.
    const Node title = Column(screen, kGapTiny).Named("CarTitle").Align(kMidLeft).At(kTopLeft, {kScreenMargin, 380});
    // As wide as the room left of the car: a long class name shrinks.
    const Node head = Row(title, kGapSmall).Named("ClassRow").Width(kTitleWidth);
    // The class name flexes into whatever the badge leaves of the row's 520 units, so the badge
    // keeps its own size beside a long name.
    garage.classText = Label(head, "", kDisplay).Named("CarClass").Align(kMidLeft).Flex().Shadow();
    garage.newBadge = Badge(head, TextIds::New, kGood).Named("NewBadge").Object();
    const Node bonus = Row(title, kGapTiny).Named("FareBonus").Align(kMidLeft);
    Label(bonus, Text("FareBonus"), kStrong).Tint(kMutedInk).Shadow();
    // The reference goes to the label inside the badge, so setting the text later leaves the
    // badge's shape in place.
    garage.multiplierText = Badge(bonus, "").Named("CategoryMultiplier").Find("Label");

    const Node strip = Panel(screen, "CarFigures").AsRow(kGapSmall).Pad({kGap, kGapSmall});
    strip.At(kBottom, {0, 250}).Radius(kRadiusLarge);
    // Each language writes the units its own way, as on the performance panel.
    garage.horsePowerText = Figure(strip, "Power", "engine", TextKey{"PowerUnit"});
    garage.torqueText = Figure(strip, "Torque", "rotate-right", TextKey{"TorqueUnit"});
    garage.transmissionText = Figure(strip, "Transmission", "car", "");
    // Passing the field's address lets Figure fill in the unit's reference as well as return the
    // value's.
    garage.weightText = Figure(strip, "Weight", "weight-kilogram", "", &garage.weightUnitText);
}

void BuildOffers(Node purchase, GarageInterface& garage) {
    // A sale: the saving and the old price over each discounted button.
    const Node discounts = Row(purchase, kGap).Named("Discounts");
    // Each entry holds references to the component's fields. The loop below assigns to button,
    // percent, old and now, and so writes straight into garage; the const on the entry does not
    // stop that, because it does not reach through a reference.
    const std::tuple<const char*, Currency, Ref<GameObject>&, Ref<ui::Text>&, Ref<ui::Text>&, Ref<ui::Text>&> sales[] =
        {{"BuyCarDiscountButtonMoney", Currency::Money, garage.discountButtonMoney, garage.moneyDiscountText,
          garage.oldMoneyText, garage.newMoneyText},
         {"BuyCarDiscountButtonCoins", Currency::Coins, garage.discountButtonCoins, garage.coinsDiscountText,
          garage.oldCoinsText, garage.newCoinsText}};
    for (const auto& [name, currency, button, percent, old, now] : sales) {
        const Node offer = Column(discounts, kGapTiny).Named(std::string(name) + "Offer").Align(kCenter);
        const Node saving = Row(offer, kGapSmall);
        percent = Badge(saving, "", kBad).Find("Label").Tint(kWhite);
        const Node was = Price(saving, currency, "", kNote);
        old = was.Find("Amount");
        // Anchored to both sides of the old price, so the line through it follows the width of the
        // amount.
        Shape(was, kMutedInk, 1).Named("Struck").Between(kMidLeft, kMidRight).Height(kHairline);
        const Node buy = PriceButton(offer, name, TextIds::Buy, currency);
        // The lookup has to come before the renaming: PriceButton calls this node "Amount", and
        // after this line it can only be found by its new name.
        now = buy.Find("Amount").Named(currency == Currency::Money ? "SaleMoneyPrice" : "SaleCoinPrice");
        // buyText holds a single caption, that of the plain money button; the other buy captions
        // are gathered in this list.
        garage.extraBuyTexts.push_back(buy.Find("Caption"));
        // The field takes the whole column, not just the button, so hiding it also hides the
        // saving and the old price.
        button = offer.Object();
    }

    const Node video = Column(purchase, kGapTiny).Named("WatchAdOffer").Align(kCenter);
    Label(video, Text("VideoCarHint"), kNote).Shadow();
    Button(video, "WatchAdCarButton", TextIds::WatchAd, Style::Video, "play-circle");
    // Again the column is stored, so the hint above the button comes and goes with it.
    garage.watchAdButton = video.Object();
    const Node daily = Column(purchase, kGapTiny).Named("DailyRewardHint").Align(kCenter);
    Label(daily, Text("DailyRewardCarHint"), kNote).Named("DailyRewardText").Shadow();
    Button(daily, "DailyRewardButton", TextIds::DailyRewardButton, Style::Positive, "gift");
    garage.dailyRewardHint = daily.Object();
    garage.shareCarButton = Button(purchase, "ShareCarInstagramButton", TextIds::Share, Style::Video, "share").Object();
}

void BuildPurchase(Node screen, GarageInterface& garage) {
    // The arrows flank the car, clear of the bottom row, whose buttons and the play button beside them grow with
    // the language's words, and low enough to leave the car's class and its fares above them.
    IconButton(screen, "PrevCarButton", "chevron-left", Style::Secondary, kArrowSize)
        .Radius(ui::kRound)
        .Keys({"Left"})
        .At(kPrevArrowAt, {kScreenMargin, 0});
    IconButton(screen, "NextCarButton", "chevron-right", Style::Secondary, kArrowSize)
        .Radius(ui::kRound)
        .Keys({"Right"})
        .At(kNextArrowAt, {kScreenMargin, 0});
    // The row is anchored to the bottom middle and stays apart from the arrows, which hang on the
    // screen's sides.
    const Node browse = Row(screen, kGapLarge).Named("Browse").At(kBottom, {0, kScreenMargin});
    // The ways to get a car and the owner's tools all share this one row. Each is stored in a
    // field of its own, so it can be shown or hidden without touching the others.
    const Node purchase = Group(browse, "Purchase").Size(900, 200).AsRow(kGap);

    const Node money = PriceButton(purchase, "BuyCarButtonMoney", TextIds::Buy, Currency::Money);
    garage.buyText = money.Find("Caption");
    garage.moneyPriceText = money.Find("Amount").Named("MoneyPrice");
    garage.buyCarButtonMoney = money.Object();
    const Node coins = PriceButton(purchase, "BuyCarButtonCoins", TextIds::Buy, Currency::Coins);
    garage.extraBuyTexts.push_back(coins.Find("Caption"));
    garage.coinPriceText = coins.Find("Amount").Named("CoinPrice");
    garage.buyCarButtonCoins = coins.Object();
    BuildOffers(purchase, garage);

    // The owner's tools, each built once the screen that it opens exists.
    const Node owned = Row(purchase, kGap).Named("OwnedCarButtons");
    const std::tuple<const char*, TextIds, const char*, GUIInterfaceNames> tools[] = {
        {"CustomizeButton", TextIds::Customize, "spray", GUIInterfaceNames::CustomizeInterface},
        {"RimsButton", TextIds::Rims, "settings", GUIInterfaceNames::RimsInterface},
        {"LicencePlateButton", TextIds::Plate, "cards", GUIInterfaceNames::NumberPlateInterface}};
    // The check looks for a template by the enum's name, such as "Interfaces/RimsInterface" for
    // the rims. It runs once, while this screen is being built, so a template registered
    // afterwards does not bring its button back.
    for (const auto& [name, caption, icon, opens] : tools)
        if (Resources::Exists<Template>("Interfaces/" + EnumName(opens))) {
            const Node tool = Button(owned, name, caption, Style::Secondary, icon);
            // name is a plain char pointer; wrapping it in a string_view compares the characters,
            // where == on the pointers would compare addresses. Without the customise screen,
            // customizeButton is left unassigned.
            if (std::string_view(name) == "CustomizeButton")
                garage.customizeButton = tool.Get<ui::Control>();
        }
    // With none of them, a badge says that the car is the player's.
    if (owned.Object().ChildCount() == 0)
        Badge(owned, Text("Owned"), kGood);
    garage.ownedCarButtonsHolder = owned.Object();
}

void BuildFreeCoins(Node screen, GarageInterface& garage) {
    const Node button = Button(screen, "FreeCreditsButton", TextIds::Free, Style::Video, "play-circle");
    button.At(kTopRight, {kScreenMargin, 150});
    garage.freeCoinsFreeText = button.Find("Caption");
    garage.freeCoinsAmountText = Price(button, Currency::Coins, "", kStrong).Find("Amount");
    // Price and timer sit in the same button. The timer starts hidden, so the button first shows
    // its caption and amount.
    garage.freeCoinsTimerText = Label(button, "", kStrong).Named("FreeCoinsTimer").Hidden();
    garage.freeCoinsButton = button.Object();
}

/// The company's part, under the free coins: the fleet at work and the claim of it all.
void BuildFleet(Node screen, GarageInterface& garage) {
    // Anchored to the top right like the free coins button, 112 units further down, so that it
    // stands beneath it.
    const Node row = Row(screen, kGapSmall).Named("Fleet").At(kTopRight, {kScreenMargin, 262});
    const Node claimAll = Button(row, "ClaimAllButton", TextIds::ClaimAll, Style::Positive, "cash-multiple");
    claimAll.Height(kFieldHeight);
    garage.claimAllButton = claimAll.Object();
    const Node fleet = Well(row, "WorkingSlots").Radius(ui::kRound).Height(kFieldHeight).AsRow(kGapTiny);
    fleet.Pad({kGap, 0});
    Icon(fleet, "taxi", 40).Tint(kAccent);
    garage.workingSlotsText = Label(fleet, "", kValue).Named("WorkingSlotsText");
}

void BuildSendToWork(Node row, GarageInterface& garage) {
    // Narrow enough to stand clear of the arrow that steps through the cars.
    const Node send = Button(row, "SendToWorkButton", TextIds::SendToWork, Style::Secondary, "briefcase");
    // Find moves the chain from the button to its caption: height and width apply to the button,
    // font size and flex to the text.
    send.Height(kTouchSize).Width(kSendToWorkWidth).Find("Caption").FontSize(30).Flex();
    auto& button = send.Add<SendToWorkButton>();
    button.backGround = send;
    button.icon = send.Find("Icon");
    button.text = send.Find("Caption");
    // The two states differ in key and icon; the middle member of each is left empty.
    button.stateConfigurations = {{SendToWorkButton::kSendToWorkState, {}, ui::Sprite::Icon("briefcase")},
                                  {SendToWorkButton::kTimerState, {}, ui::Sprite::Icon("timer-sand")}};
    garage.sendToWorkButton = button;
}

void BuildPlay(Node screen, GarageInterface& garage) {
    // The column hangs on the bottom right corner. Send to work is added before play and therefore
    // stands above it.
    const Node actions = Column(screen, kGapSmall).Named("Actions").At(kBottomRight, {kScreenMargin, kScreenMargin});
    actions.Align(kMidRight);
    BuildFleet(screen, garage);
    BuildSendToWork(actions, garage);
    const Node play = Button(actions, "PlayButton", TextIds::Play, Style::Primary, "steering");
    play.Height(kTouchSize + 20).Find("Caption").FontSize(40);
    play.Keys({"Return"});
    auto& button = play.Add<PlayButton>();
    button.backGround = play;
    button.icon = play.Find("Icon");
    button.text = play.Find("Caption");
    // The button itself is handed over here too, as its width has to suit texts of different
    // length in the three states below.
    button.contentSizeFiter = play;
    const ui::Sprite steering = ui::Sprite::Icon("steering");
    // The play state carries the steering icon, while the cancel and claim entries give only their
    // key and leave the other members at their defaults.
    button.stateConfigurations = {{std::string(PlayButton::kPlayState), {}, steering},
                                  // Without icons, so that the wider texts stand clear of the arrow beside.
                                  {std::string(PlayButton::kCancelShiftState)},
                                  {std::string(PlayButton::kClaimState)}};
    garage.playButton = button;
}

} // namespace

// Expects a root without a GarageInterface, since it adds one itself. The component sits on the
// root, while the widgets hang below the screen node.
void BuildGarageScreen(GameObject& root) {
    const Node screen = ScreenRoot(root);
    auto& garage = root.AddComponent<GarageInterface>();

    // Behind everything else, a drag anywhere on the showroom turns the camera.
    garage.cameraButton = HotSpot(screen, "MoveCameraButton").Fill().Get<ui::Control>();
    Scrim(screen, kTop, 260, 0.6f);
    Scrim(screen, kBottom, 260, 0.6f);

    ScreenHeader(screen, TextIds::Garage);
    BuildModes(screen, garage);
    BuildInfo(screen, garage);
    BuildPurchase(screen, garage);
    BuildFreeCoins(screen, garage);
    BuildPlay(screen, garage);
    // Over the rest when it is open.
    BuildCategories(screen, garage);
    // Made last, when the component already holds all the parts assigned above.
    garage.topBar = GarageTopBar(screen, garage);
}

} // namespace fc::content
