/*
 * Builds the garage's customize screens: one with tabs for performance, paint, rims and plate, two
 * separate screens for rims and for the plate, and a confirmation popup. Each builder adds its
 * controller to the root, then lays out nodes and stores references to them in that controller or
 * in a panel component. The three screens share their frame, side column and car area, and the rim
 * choices and colour picker serve both a tabbed panel and a separate screen. In the tabbed screen
 * the order counts: the frame supplies the top bar that the panels keep, and the "Panels" group
 * must exist before they look it up.
 */
#include "content/screens/garage/CustomizeScreens.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/TopBars.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/InputField.h"
#include "game/core/input/MyButton.h"
#include "game/garage/BuyUpgradeEffectController.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/CustomizeConfirmationPopup.h"
#include "game/garage/CustomizeInterface.h"
#include "game/garage/NumberPlateInterface.h"
#include "game/garage/NumberPlatePanel.h"
#include "game/garage/PaintPanel.h"
#include "game/garage/PerformanceCategoryButton.h"
#include "game/garage/PerformancePanel.h"
#include "game/garage/RimsInterface.h"
#include "game/garage/RimsPanel.h"
#include "game/menus/TopBarGarage.h"

namespace fc::content {

using namespace kit;

namespace {

// The tabs and their panels stand in a column at the right; the car has the rest.
constexpr float kSideWidth = 700;
/// Below the balance in the top bar.
constexpr float kSideTop = 176;
/// How far a panel travels: from beyond the right edge of the window.
constexpr Vec2 kSlideIn{kSideWidth + 2 * kScreenMargin, 0};
constexpr float kPickerHeight = 380;
// Used twice: as the height of the tab row and in the top inset of the panels below it, so both
// move together.
constexpr float kTabHeight = 108;
constexpr float kUpgradeTile = 88;
constexpr float kUpgradeTileHeight = 88;
// The selected tile grows to 88 + 30 = 118. Six tiles with one selected thus take 5 * 88 + 118 =
// 558 plus five gaps, out of a side column of 700 that also holds the panel's padding.
constexpr float kUpgradeTileGrowth = 30;
// Exactly this many marks are built, so it has to cover the highest level an upgrade can reach.
constexpr int kLevelMarks = 3;
constexpr Vec2 kLevelMark{120, 14};
constexpr float kStepperButton = 124;
/// Wide enough for eight characters in the plate's type.
constexpr int kPlateCharacters = 8;

struct UpgradeIcon {
    CarUpgradesTypes type;
    const char* icon;
};

// The performance panel copies this table into its own icon map. An upgrade type without an entry
// has no picture there.
constexpr UpgradeIcon kUpgradeIcons[] = {
    {CarUpgradesTypes::ECU, "chip"},
    {CarUpgradesTypes::Supercharger, "fan"},
    {CarUpgradesTypes::Turbo, "weather-windy"},
    {CarUpgradesTypes::RaceIntake, "weather-windy-variant"},
    {CarUpgradesTypes::Downpipe, "fire"},
    {CarUpgradesTypes::SparkPlugs, "flash"},
    {CarUpgradesTypes::BatteryCapacity, "battery-plus"},
    {CarUpgradesTypes::DualMotor, "engine"},
    {CarUpgradesTypes::FasterWarmup, "thermometer"},
    {CarUpgradesTypes::BatteryDensity, "battery-charging-100"},
    {CarUpgradesTypes::Powertrain, "settings"},
};

/// The panel slides between where it was put and a point beyond the window's right edge.
void Slides(VisualPanel& panel, Node node, Vec2 hiddenOffset, GenericInterfaceController& screen) {
    // The node's offset at this moment becomes the resting place, so the node must be placed
    // before the call; a later move isn't picked up. With a resting offset of {0, 0} and kSlideIn,
    // the panel starts 700 plus two margins to the right.
    panel.endPosition = node.Rect().offset;
    panel.startPosition = panel.endPosition + hiddenOffset;
    panel.connectedInterface = screen;
    // Every sliding panel begins hidden and stays so until something opens it.
    node.Hidden();
}

/// A tab or a part of the car: a tab face that lights up in taxi yellow while selected.
CategoryButton& CategoryTab(Node parent, std::string name, const Caption& caption, std::string_view icon = {}) {
    const Node face = TabFace(parent, std::move(name), caption, icon);
    face.Add<MyButton>();
    auto& button = face.Add<CategoryButton>();
    button.image = face.Get<ui::Image>();
    button.normalButtonColor = kTabColor;
    button.selectedButtonColor = kAccent;
    button.normalContentColor = kInk;
    button.selectedContentColor = kInkOnAccent;
    button.text = face.Find("Caption");
    // Without an icon, button.icon stays unset. The tabs of the paint panel are made this way, so
    // code that uses the icon has to allow for that.
    if (!icon.empty())
        button.icon = face.Find("Icon").Get<ui::Image>();
    return button;
}

/// One of the screen's tabs: an icon over its caption, in taxi yellow while selected.
CategoryButton& TabTile(Node parent, std::string name, const Caption& caption, std::string_view icon) {
    const Node face = Shape(parent, kTabColor, kRadius).Named(std::move(name)).Shade(kSoftShade).Border(kWhite);
    face.Get<ui::Image>().border = kRimLight;
    // Flex lets the tabs divide the width of their row, so a further tab narrows the others
    // instead of overflowing.
    face.Height(kTabHeight).Flex().AsColumn(2).Pad({kGapTiny, kGapTiny}).Align(kCenter);
    face.Add<MyButton>();
    auto& button = face.Add<CategoryButton>();
    // The same component as in CategoryTab, but here the icon is always there and is created on
    // the spot, not looked up in a ready-made face.
    button.image = face.Get<ui::Image>();
    button.icon = Icon(face, icon, 46).Get<ui::Image>();
    button.text = Label(face, caption, {ui::Font::Black, 22, kInk, 0.04f}).Named("Caption");
    button.normalButtonColor = kTabColor;
    button.selectedButtonColor = kAccent;
    button.normalContentColor = kInk;
    button.selectedContentColor = kInkOnAccent;
    return button;
}

/// The screen's back button, title, camera drag area and balance.
Node CustomizeFrame(GameObject& root, GenericInterfaceController& screen, const Caption& title,
                    Ref<TopBarGarage>& topBar) {
    const Node frame = ScreenRoot(root);
    // Under everything else: a drag anywhere on the car turns the camera.
    HotSpot(frame, "MoveCameraButton").Fill();
    // With 700 + 260 = 960 the shade is wider than the side column and also darkens a strip to its
    // left.
    Scrim(frame, kMidRight, kSideWidth + 260, 0.55f);
    ScreenHeader(frame, title);
    // Returned through the caller's reference. The separate screens pass their own field, while
    // the tabbed screen passes a local and gives the bar to its four panels.
    topBar = GarageTopBar(frame, screen);
    return frame;
}

Node SideColumn(Node screen) {
    // The insets run left, top, right, bottom: the column begins 176 below the top edge and keeps
    // one margin at the right and at the bottom.
    return Group(screen, "Side").Along(kMidRight, kSideWidth, {0, kSideTop, kScreenMargin, kScreenMargin});
}

/// What the side column leaves of the window, where the car is framed.
Ref<ui::Rect> CarArea(Node screen) {
    // An empty group that only serves as a rectangle. Its right inset is the column's width plus
    // the column's right margin, so the two areas meet without overlapping; change it together
    // with SideColumn.
    return Group(screen, "CarArea").Fill({0, 0, kSideWidth + kScreenMargin, 0}).Rect();
}

/// The buy button: a caption and the price in its currency.
/// Its price is the label "BuyPrice", apart from the balance's amounts.
Node BuyButton(Node parent, std::string name, const Caption& caption, Currency currency) {
    const Node button = PriceButton(parent, std::move(name), caption, currency).Height(kTouchSize);
    // From here on a search for "Amount" no longer finds this price, so every builder below asks
    // for "BuyPrice".
    button.Find("Amount").Named("BuyPrice");
    return button;
}

// Performance

Template UpgradeButtonTemplate() {
    // A recipe, not a tile: the function runs on the root of each tile made from it, so the panel
    // can create as many as it needs.
    return {"UpgradeButton", [](GameObject& root) {
                const Node button(root);
                button.Size(kUpgradeTile, kUpgradeTileHeight);
                // The component sits on the root, which has the size, while the colours go to the
                // tile shape inside it.
                auto& category = button.Add<PerformanceCategoryButton>();
                const Node tile = Shape(button, kTabColor, kRadius).Named("Tile").Border(kWhite);
                tile.Get<ui::Image>().border = kRimLight;
                category.categoryImage = tile.Get<ui::Image>();
                category.normalColor = kTabColor;
                category.selectedColor = Color::Hex(0xF29A00);
                category.selectedSizeIncrease = kUpgradeTileGrowth;
                // The chip is just the picture a new tile starts with; the reference lets it be
                // replaced by the one mapped to the tile's upgrade.
                category.icon = Icon(button, "chip", 50);
            }};
}

Node StatLine(Node parent, std::string_view icon, const Caption& unit, Ref<ui::Text>& value, Ref<GameObject>& addGroup,
              Ref<ui::Text>& gain, std::string name) {
    // Fills three references for the caller: the current value, the whole gain badge, and the
    // number within it. With the badge as one object, the plus sign, the number and the unit can
    // disappear together.
    const Node row = Row(parent, kGapSmall).Named(std::move(name)).Height(72);
    Icon(row, icon, 44).Tint(kAccent);
    value = Label(row, "", kValue).Named("Value").Align(kMidLeft);
    Label(row, unit, kNote).Named("Unit").Align(kMidLeft);
    // Takes up the free width, which pushes the gain badge to the right end of the row.
    Spacer(row);
    const Node add = Shape(row, kGood.WithAlpha(0.16f), ui::kRound).Named("Gain").Height(52).AsRow(4).Pad({18, 0});
    // The plus sign is a fixed label, so the gain text must hold the bare number: "12" reads as
    // +12, whereas "+12" would show two signs.
    Label(add, "+", {ui::Font::Black, 30, kGood});
    gain = Label(add, "", {ui::Font::Black, 30, kGood}).Named("GainValue");
    Label(add, unit, {ui::Font::Bold, 22, kGood.WithAlpha(0.8f)});
    addGroup = add.Object();
    return row;
}

/// A panel of the customize screens: a column along the top of the side column.
Node CustomizePanel(Node parent, std::string name) {
    return Panel(parent, std::move(name)).Along(kTop).AsColumn(kGap).Pad({kGapLarge, kGap});
}

void BuildPerformancePanel(Node side, CustomizeInterface& customize, TopBarGarage& topBar) {
    // The group is found by name, so it must have been created before this builder is called.
    const Node area = side.Find("Panels");
    const Node node = CustomizePanel(area, "PerformancePanel");
    auto& panel = node.Add<PerformancePanel>();
    auto& effect = node.Add<BuyUpgradeEffectController>();
    customize.performancePanel = panel;
    panel.topBarGarage = topBar;
    for (const UpgradeIcon& entry : kUpgradeIcons)
        panel.mappedIcons.push_back({entry.type, ui::Sprite::Icon(entry.icon)});
    panel.categoryButtonTemplate = UpgradeButtonTemplate();

    // The upgrades, as tiles across the top; the selected one is wider.
    const Node buttons = Row(node, kGapTiny).Named("UpgradeButtons").Height(kUpgradeTileHeight);
    // The row of tiles is a VisualPanel too, but it doesn't go through Slides: it gets no start or
    // end position and isn't hidden by itself. It moves and hides with the panel around it.
    auto& group = buttons.Add<VisualPanel>();
    group.connectedInterface = customize;
    panel.buttonsContainer = group;
    panel.upgradeButtonsContainer = buttons.Object();

    panel.title = Label(node, "", kTitle).Named("UpgradeName").Align(kMidLeft);

    const Node levels = Row(node, kGapSmall).Named("Levels").Height(64).Align(kMidLeft);
    panel.currentLevel = Label(levels, "", kHeading).Named("CurrentLevel").Tint(kMutedInk);
    // Sized by the arrow, so that it takes no room once the arrow is hidden at the top level.
    const Node arrowBox = Group(levels, "ArrowBox").Mask();
    panel.upgradeArrow = Icon(arrowBox, "chevron-double-right", 56).Named("UpgradeArrow").Tint(kAccent);
    panel.nextLevel = Label(levels, "", kHeading).Named("NextLevel").Tint(kAccent);

    // Dim slots, and over them one lit mark for each level bought.
    const float marksWidth = kLevelMarks * kLevelMark.x + (kLevelMarks - 1) * kGapSmall;
    // Three marks and two gaps, 3 * 120 = 360 plus 2 * kGapSmall. The size is fixed because the
    // two rows inside fill it and therefore lie exactly over each other.
    const Node marks = Group(Row(node).Align(kMidLeft), "LevelMarks").Size(marksWidth, kLevelMark.y);
    const Node slots = Row(marks, kGapSmall).Fill().Align(kMidLeft);
    const Node lit = Row(marks, kGapSmall).Named("Bought").Fill().Align(kMidLeft);
    // Slots and lit marks are made in pairs of equal size and spacing, so that each mark covers
    // its own slot. At level 2 the third slot is the one left dim.
    for (int i = 0; i < kLevelMarks; ++i) {
        Shape(slots, kWhite.WithAlpha(0.12f), ui::kRound).Size(kLevelMark.x, kLevelMark.y);
        Shape(lit, kAccent, ui::kRound).Named("Mark").Size(kLevelMark.x, kLevelMark.y).Glow(kAccent.WithAlpha(0.4f));
    }
    // Only the lit row is handed over. Its children must remain the marks and nothing else, or
    // counting them by level goes wrong.
    panel.levelsContainer = lit.Object();

    const Node stats = Well(node, "Stats").AsColumn(kGapTiny).Pad({kGap, kGapSmall});
    // Each language writes the units its own way.
    StatLine(stats, "engine", TextKey{"PowerUnit"}, panel.horsePower, panel.horsePowerAdd, panel.horsePowerGain,
             "Power");
    Divider(stats);
    StatLine(stats, "rotate-right", TextKey{"TorqueUnit"}, panel.torque, panel.torqueAdd, panel.torqueGain, "Torque");

    const Node buy = BuyButton(node, "BuyButton", TextIds::Upgrade, Currency::Money);
    panel.buyButton = buy.Get<ui::Button>();
    panel.priceText = buy.Find("BuyPrice");
    // The button is built for money, but the panel also gets the icon and both currency sprites,
    // so it can show a price in coins without a second button.
    panel.moneyImage = buy.Find("CurrencyIcon").Get<ui::Image>();
    panel.moneySprite = CurrencySprite(Currency::Money);
    panel.coinSprite = CurrencySprite(Currency::Coins);

    // The effect works on the same texts and objects as the panel. These copies must come after
    // the panel's own fields are set; made earlier, they would copy empty references.
    effect.currentLevel = panel.currentLevel;
    effect.nextLevel = panel.nextLevel;
    effect.horsePower = panel.horsePower;
    effect.horsePowerGain = panel.horsePowerGain;
    effect.torque = panel.torque;
    effect.torqueGain = panel.torqueGain;
    effect.horsePowerAdd = panel.horsePowerAdd;
    effect.torqueAdd = panel.torqueAdd;
    effect.upgradeArrow = panel.upgradeArrow;
    effect.levelsContainer = panel.levelsContainer;
    panel.buyUpgradeEffectController = effect;
    // Comes last, when the panel is complete and placed, since it records the position and hides
    // the node.
    Slides(panel, node, kSlideIn, customize);
}

// Paint

/// The colour picker in its frame and the buy button under it, of a paint or plate screen.
template <class Screen>
void PickerAndBuy(Screen& screen, Node parent, std::string buyName) {
    // Works for any type with the members colorPicker, buyButton, buyText and priceText. Here that
    // is PaintPanel, NumberPlatePanel and NumberPlateInterface, so renaming one of these members
    // means changing all three.
    const Node frame = Well(parent, "PickerFrame").Pad(kGapSmall);
    screen.colorPicker = ColorPicker(frame).Height(kPickerHeight).template Get<ui::ColorPicker>();
    const Node buy = BuyButton(parent, std::move(buyName), TextIds::Buy, Currency::Coins);
    screen.buyButton = buy.Get<ui::Button>();
    screen.buyText = buy.Find("Caption");
    screen.priceText = buy.Find("BuyPrice");
}

void BuildPaintPanel(Node side, CustomizeInterface& customize, TopBarGarage& topBar) {
    const Node node = CustomizePanel(side.Find("Panels"), "PaintPanel");
    auto& panel = node.Add<PaintPanel>();
    customize.paintPanel = panel;
    panel.topBar = topBar;

    const Node parts = Row(node, kGapSmall).Named("Parts").Height(kFieldHeight);
    panel.bodyButton = CategoryTab(parts, "BodyButton", TextIds::Body);
    // CategoryTab returns the component and not its node, so the share of the row is set through
    // the owner's rectangle.
    panel.bodyButton->Owner().GetComponent<ui::Rect>()->flex = 1;
    panel.rimsButton = CategoryTab(parts, "RimsColorButton", TextIds::Rims);
    panel.rimsButton->Owner().GetComponent<ui::Rect>()->flex = 1;
    panel.callipersButton = CategoryTab(parts, "CallipersButton", TextIds::Callipers);
    panel.callipersButton->Owner().GetComponent<ui::Rect>()->flex = 1;
    // A template, so that the panel can add body slots as needed. The root takes its share of the
    // row and the tab inside fills it.
    panel.bodySlotButton = {"BodySlot", [](GameObject& root) {
                                Node(root).Height(kFieldHeight).Flex();
                                Node(CategoryTab(root, "BodySlotButton", TextIds::Body).Owner()).Fill();
                            }};

    PickerAndBuy(panel, node, "BuyButton");
    Slides(panel, node, kSlideIn, customize);
}

// Rims

struct RimsParts {
    // Collected in one place because the two users keep different parts: RimsPanel takes the texts
    // and both buttons, RimsInterface only the texts.
    Ref<ui::Text> selectedText, selectText, buyText, priceText;
    Ref<ui::Button> select, buy;
};

/// The badge of the fitted rim, the select button and the buy group; only one shows at a time.
RimsParts RimsChoices(Node parent, std::string_view selectName, std::string_view buyName) {
    RimsParts parts;
    // The choices overlap in a holder of fixed height, so switching between them doesn't move the
    // layout. All are built visible; the screen's code has to pick one.
    const Node holder = Group(parent, "Choice").Height(kTouchSize);
    const Node badge = Badge(holder, TextIds::Selected, kGood).Named("SelectedBadge").Height(64).At(kCenter);
    // The badge node carries its text itself, unlike the buttons, whose text is a child called
    // "Caption".
    parts.selectedText = badge.Get<ui::Text>();
    const Node select = Button(holder, std::string(selectName), TextIds::Select, Style::Positive, "check").Fill();
    parts.select = select.Get<ui::Button>();
    parts.selectText = select.Find("Caption");
    const Node buyGroup = Group(holder, "BuyGroup").Fill();
    const Node buy = BuyButton(buyGroup, std::string(buyName), TextIds::Buy, Currency::Coins).Fill();
    parts.buy = buy.Get<ui::Button>();
    parts.buyText = buy.Find("Caption");
    parts.priceText = buy.Find("BuyPrice");
    return parts;
}

/// Hands the texts of the rim choices to the screen that fills them.
template <class Screen>
void ShowRimsTexts(Screen& screen, const RimsParts& parts) {
    screen.selectedText = parts.selectedText;
    screen.selectText = parts.selectText;
    screen.buyText = parts.buyText;
    screen.priceText = parts.priceText;
}

/// The two arrows that step through the rims, at either side of the car.
Node RimArrows(Node screen, std::string_view previous, std::string_view next) {
    // The right inset is the side column, its margin and one margin more, so the right arrow
    // stands as far from the column as the left one does from the window's edge.
    const Node arrows = Group(screen, "RimArrows").Fill({kScreenMargin, 0, kSideWidth + 2 * kScreenMargin, 0});
    // Each arrow also answers to the keyboard key of its direction. The object names are
    // parameters because the two screens use different ones.
    const auto arrow = [&](std::string_view name, std::string_view icon, Vec2 side, const char* key) {
        IconButton(arrows, std::string(name), icon, Style::Secondary, kStepperButton)
            .Radius(ui::kRound)
            .At(side, {0, -40})
            .Keys({key});
    };
    arrow(previous, "chevron-left", kMidLeft, "Left");
    arrow(next, "chevron-right", kMidRight, "Right");
    return arrows;
}

void BuildRimsPanel(Node side, Node screen, CustomizeInterface& customize, TopBarGarage& topBar) {
    const Node node = CustomizePanel(side.Find("Panels"), "RimsPanel");
    auto& panel = node.Add<RimsPanel>();
    customize.rimsPanel = panel;
    panel.topBar = topBar;
    Heading(node, TextIds::Rims, kHeading);
    const RimsParts parts = RimsChoices(node, "SelectButton", "BuyButton");
    ShowRimsTexts(panel, parts);
    panel.select = parts.select;
    panel.buy = parts.buy;

    // The arrows belong to the screen and not to the side column, as they stand around the car.
    // They therefore don't follow the rims panel and need a VisualPanel of their own.
    const Node arrows = RimArrows(screen, "PrevRimButton", "NextRimButton");
    panel.previouseWheel = arrows.Find("PrevRimButton").Get<ui::Button>();
    panel.nextWheel = arrows.Find("NextRimButton").Get<ui::Button>();
    auto& holder = arrows.Add<VisualPanel>();
    // The hidden place differs by the button's own size, 124, along the vertical axis only, so the
    // arrows don't sweep sideways across the car.
    Slides(holder, arrows, {0, -kStepperButton}, customize);
    // One holder moves both arrows, the next one as well as the previous one.
    panel.previouseButtonHolder = holder;
    Slides(panel, node, kSlideIn, customize);
}

// Plate

Node PlateField(Node parent, std::string name) {
    // Shared by the tabbed panel and the separate plate screen, so a plate has the same length and
    // capitals in both.
    const Node field = InputField(parent, std::move(name), "", kPlateCharacters);
    field.Get<ui::InputField>().upperCase = true;
    field.Find("Text").FontSize(44);
    return field;
}

void BuildPlatePanel(Node side, CustomizeInterface& customize, TopBarGarage& topBar) {
    const Node node = CustomizePanel(side.Find("Panels"), "PlatePanel");
    auto& panel = node.Add<NumberPlatePanel>();
    customize.numberPlatePanel = panel;
    panel.topBar = topBar;
    panel.inputField = PlateField(node, "PlateField").Get<ui::InputField>();
    PickerAndBuy(panel, node, "BuyButton");
    Slides(panel, node, kSlideIn, customize);
}

void BuildCustomizeInterface(GameObject& root) {
    auto& customize = root.AddComponent<CustomizeInterface>();
    // Needed only while building. CustomizeFrame sets it and the panel builders dereference it
    // below, so the frame has to come first.
    Ref<TopBarGarage> topBar;
    const Node screen = CustomizeFrame(root, customize, TextIds::Customize, topBar);
    customize.carArea = CarArea(screen);
    const Node side = SideColumn(screen);
    const Node tabs = Row(side, kGapSmall).Named("Tabs").Along(kTop, kTabHeight);
    // Hands back two things: the button as the result and its caption through the label reference,
    // as the controller keeps both.
    const auto tab = [&](std::string name, TextIds caption, std::string_view icon, Ref<ui::Text>& label) {
        CategoryButton& button = TabTile(tabs, std::move(name), caption, icon);
        label = button.text;
        return Ref<CategoryButton>(button);
    };
    customize.performanceButton =
        tab("PerformanceTab", TextIds::Performance, "speedometer", customize.performanceLabel);
    customize.paintButton = tab("PaintTab", TextIds::Paint, "format-paint", customize.paintLabel);
    customize.rimsButton = tab("RimsTab", TextIds::Rims, "album", customize.rimsLabel);
    customize.licensePlateButton = tab("PlateTab", TextIds::Plate, "numeric", customize.plateLabel);

    // Begins below the tabs, 108 plus a small gap. The four panels share this one area and all
    // start hidden, so the controller must open one of them.
    Group(side, "Panels").Fill({0, kTabHeight + kGapSmall, 0, 0});
    BuildPerformancePanel(side, customize, *topBar);
    BuildPaintPanel(side, customize, *topBar);
    // Takes the whole screen as well as the side column, because its arrows are placed outside
    // that column.
    BuildRimsPanel(side, screen, customize, *topBar);
    BuildPlatePanel(side, customize, *topBar);
}

// The screens of their own

void BuildRimsInterface(GameObject& root) {
    auto& screen = root.AddComponent<RimsInterface>();
    const Node frame = CustomizeFrame(root, screen, TextIds::Rims, screen.topBar);
    screen.carArea = CarArea(frame);
    const Node side = SideColumn(frame);
    // This panel isn't passed to Slides, so unlike its tabbed counterpart it stands in place and
    // is visible from the start.
    const Node panel = CustomizePanel(side, "RimsPanel");
    Heading(panel, TextIds::Rims, kHeading);
    // The buttons in these parts aren't stored in the screen, nor are the arrows below. Their
    // names are all that identifies them, and they differ from those in the tabbed panel.
    const RimsParts parts = RimsChoices(panel, "Select", "BuyCarButton");
    ShowRimsTexts(screen, parts);
    RimArrows(frame, "PrevButton", "NextButton");
}

void BuildNumberPlateInterface(GameObject& root) {
    auto& screen = root.AddComponent<NumberPlateInterface>();
    const Node frame = CustomizeFrame(root, screen, TextIds::Plate, screen.topBar);
    screen.carArea = CarArea(frame);
    const Node side = SideColumn(frame);
    const Node panel = CustomizePanel(side, "PlatePanel");
    screen.inputField = PlateField(panel, "PlateField").Get<ui::InputField>();
    // The same picker and price as in the plate panel, but here the buy button goes by the name
    // "ApplyButton".
    PickerAndBuy(screen, panel, "ApplyButton");
}

void BuildCustomizeConfirmationPopup(GameObject& root) {
    auto& popup = root.AddComponent<CustomizeConfirmationPopup>();
    const auto [window, title, body] =
        Popup(root, TextIds::CancelCustomization, {.width = 920, .icon = "alert-circle", .closeButton = ""});
    popup.titleText = title;
    popup.questionText = Paragraph(body, TextIds::ConfirmationQuestion);
    const Node buttons = Row(body, kGap).Height(kTouchSize);
    const Node no = Button(buttons, "NoButton", TextIds::No, Style::Secondary).Flex();
    // The question is whether to cancel the customization, so it is the yes that carries the
    // danger style and the delete icon.
    const Node yes = Button(buttons, "YesButton", TextIds::Yes, Style::Danger, "delete").Flex();
    popup.noText = no.Find("Caption");
    popup.yesText = yes.Find("Caption");
}

} // namespace

void RegisterCustomizeScreens() {
    // These names are the keys by which the screens are requested; a changed name must be changed
    // for its callers too.
    RegisterTemplate("Interfaces/CustomizeInterface", BuildCustomizeInterface);
    RegisterTemplate("Interfaces/RimsInterface", BuildRimsInterface);
    RegisterTemplate("Interfaces/NumberPlateInterface", BuildNumberPlateInterface);
    RegisterTemplate("Popups/CustomizeConfirmationPopup", BuildCustomizeConfirmationPopup);
}

} // namespace fc::content
