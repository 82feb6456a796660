#include "content/screens/hud/HudScreens.h"
#include "content/screens/kit/Kit.h"
#include "game/core/input/MyButton.h"
#include "game/menus/stations/CleanPopup.h"
#include "game/menus/stations/RefillPopup.h"
#include "game/menus/stations/RepairPopup.h"

// The popups of the gas station, the car service and the car wash, which also open where the car runs dry or breaks
// down. Each tells the state of the car at the top, with a gauge, and sets out the ways to pay below.
namespace fc::content {
namespace {

using namespace kit;

constexpr float kWidth = 1240;
constexpr float kStatusIconSize = 84;
constexpr Color kFuelColor = Color::Hex(0xFF9F43);
constexpr Color kServiceColor = kGood;
constexpr Color kWashColor = kInfo;

struct StatusParts {
    Node icon;
    Node text;
    Node fill;
};

/// The car's state: an icon, a line that says it, and a gauge of the amount with the icons of its two ends.
StatusParts Status(Node body, std::string_view emptyIcon, std::string_view fullIcon, Color gaugeColor) {
    const Node card = Card(body, "Status").AsRow(kGap).Pad({kGap, kGapSmall});
    const Node icon = Icon(card, "alert-circle", kStatusIconSize).Named("DescriptionImage");
    const Node column = Column(card, kGapSmall).Flex();
    const Node text = Label(column, "", kHeading).Named("Description").Align(kMidLeft).Height(56);
    const Node gauge = Row(column, kGapSmall).Named("Gauge");
    Icon(gauge, emptyIcon, 36).Tint(kMutedInk);
    const Node bar = ProgressBar(gauge, gaugeColor, 22).Flex();
    Icon(gauge, fullIcon, 36).Tint(kMutedInk);
    return {icon, text, bar.Find("Fill")};
}

struct OptionParts {
    Node card;
    Node button;
    Node note; ///< Inside a holder of its own, which a popup may hide.
};

constexpr float kOptionMedallionSize = 120;

/// One way to pay: a medallion, the button and a line under it.
template <class MakeMedallion, class MakeButton>
OptionParts OptionCard(Node row, MakeMedallion makeMedallion, MakeButton makeButton) {
    const Node card = Card(row, "Option").AsColumn(kGapSmall).Pad({kGap, kGap}).Align(kTop).Flex();
    makeMedallion(card);
    const Node button = makeButton(card).Width(330);
    const Node holder = Group(card, "NoteHolder").AsColumn(0).Height(72);
    const Node note = Paragraph(holder, "", kNote).Named("Note");
    return {card, button, note};
}

template <class MakeButton>
OptionParts Option(Node row, std::string_view icon, Color color, MakeButton makeButton) {
    return OptionCard(
        row, [&](Node card) { Medallion(card, icon, color, kOptionMedallionSize); }, makeButton);
}

/// Paying in a wallet shows the wallet's own picture.
template <class MakeButton>
OptionParts Option(Node row, Currency currency, MakeButton makeButton) {
    return OptionCard(
        row, [&](Node card) { Medallion(card, currency, kOptionMedallionSize); }, makeButton);
}

Node MoneyButton(Node parent, std::string name, Currency currency) {
    return PriceButton(parent, std::move(name), "", currency, Style::Primary);
}

Node VideoButton(Node parent) {
    return Button(parent, "WatchVideoButton", "", Style::Video, "play-circle");
}

/// Points a popup whose status icon turns red on a warning at its status card; `iconName` is the icon of no warning.
template <class WarningPopup>
void WireStatus(WarningPopup& popup, const StatusParts& status, std::string_view iconName) {
    popup.descriptionText = status.text;
    popup.descriptionImage = status.icon;
    popup.redIcon = ui::Sprite::Icon("alert-circle");
    popup.whiteIcon = ui::Sprite::Icon(std::string(iconName));
    popup.redColor = kBad;
    popup.whiteColor = kInk;
}

/// The row of ways to pay, and its first: a purchase for money.
std::pair<Node, OptionParts> MoneyOption(Node body) {
    const Node options = Row(body, kGap).Named("Options");
    return {options, Option(options, Currency::Money,
                            [](Node card) { return MoneyButton(card, "BuyButton", Currency::Money); })};
}

struct MoneyOrVideoParts {
    OptionParts money, video;
};

/// Money or a video, with no notes under them: the ways to pay for a repair or a wash.
MoneyOrVideoParts MoneyOrVideo(Node body) {
    const auto [options, money] = MoneyOption(body);
    const OptionParts video = Option(options, "play-circle", kInfo, VideoButton);
    for (const OptionParts* option : {&money, &video})
        option->note.Object().Parent()->SetActive(false);
    return {money, video};
}

void BuildRefillPopup(GameObject& root) {
    auto& popup = root.AddComponent<RefillPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = kWidth, .icon = "gas-station", .accent = kFuelColor});
    popup.refillTitleText = title;
    const StatusParts status = Status(body, "gas-station", "gas-station", kFuelColor);
    WireStatus(popup, status, "gas-station");
    popup.fuelLevel = status.fill;

    const auto [options, money] = MoneyOption(body);
    popup.refillText = money.button.Find("Caption");
    popup.refillPrice = money.button.Find("Amount");
    popup.descriptionRefillText = money.note;
    const OptionParts coins = Option(options, Currency::Coins,
                                     [](Node card) { return MoneyButton(card, "BuyCoinsButton", Currency::Coins); });
    popup.refillCoinsText = coins.button.Find("Caption");
    popup.refillCoinsPrice = coins.button.Find("Amount");
    popup.descriptionRefillCoinsText = coins.note;
    const OptionParts video = Option(options, "play-circle", kInfo, VideoButton);
    popup.refillVideoText = video.button.Find("Caption");
    popup.descriptionRefillVideoText = video.note;
    popup.watchVideoButton = video.button;
}

void BuildRepairPopup(GameObject& root) {
    auto& popup = root.AddComponent<RepairPopup>();
    const auto [window, title, body] =
        Popup(root, "", {.width = kWidth * 0.8f, .icon = "wrench", .accent = kServiceColor});
    popup.repairTitleText = title;
    const StatusParts status = Status(body, "car", "alert", kBad);
    WireStatus(popup, status, "wrench");
    popup.damageLevel = status.fill;

    const auto [money, video] = MoneyOrVideo(body);
    popup.repairText = money.button.Find("Caption");
    popup.repairPrice = money.button.Find("Amount");
    popup.repairVideoText = video.button.Find("Caption");
    popup.watchVideoButton = video.button;
}

void BuildCleanPopup(GameObject& root) {
    auto& popup = root.AddComponent<CleanPopup>();
    const auto [window, title, body] =
        Popup(root, "", {.width = kWidth * 0.8f, .icon = "car-wash", .accent = kWashColor});
    popup.cleanTitleText = title;
    const StatusParts status = Status(body, "water", "car-wash", Color::Hex(0xB58A5A));
    status.icon.Get<ui::Image>().sprite = ui::Sprite::Icon("car-wash");
    status.icon.Tint(kWashColor);
    popup.descriptionText = status.text;
    popup.dirtLevel = status.fill;

    const auto [money, video] = MoneyOrVideo(body);
    popup.cleanText = money.button.Find("Caption");
    popup.cleanPrice = money.button.Find("Amount");
    popup.cleanVideoText = video.button.Find("Caption");
    popup.watchVideoButton = video.button;
}

} // namespace

void RegisterStationPopups() {
    RegisterTemplate("Popups/RefillPopup", BuildRefillPopup);
    RegisterTemplate("Popups/RepairPopup", BuildRepairPopup);
    RegisterTemplate("Popups/CleanPopup", BuildCleanPopup);
}

} // namespace fc::content
