/*
 * Builds three popup templates out of kit nodes and connects them to the popup component on the
 * same root. Each builder adds its component first, then sets the component's fields as the nodes
 * appear, so a field is set only once its widget exists. Texts that a component refers to are made
 * blank, since the layout needs no wording. Buttons get names and sometimes keys here, but no
 * handlers. The registration at the end hands over the builders without running them.
 */
#include "content/screens/hud/ClientPortraits.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/hud/HudScreens.h"
#include "engine/ui/widgets/Polyline.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/city/routes/PathManager.h"
#include "game/hud/MinimapReferences.h"
#include "game/menus/ClientProfilePopup.h"
#include "game/menus/MapPopup.h"

// The ride's popups over the HUD: the client's card, the VIP who will not get in, and the city map.
namespace fc::content {
namespace {

using namespace kit;

struct PersonalityIcon {
    Personality personality;
    const char* icon;
};

// Feeds clientPersonalityImage in BuildClientProfilePopup. A personality without a row here gets
// no entry there, so a new value of the enum needs a row too.
constexpr PersonalityIcon kPersonalityIcons[] = {{Personality::Normal, "emoticon-happy"},
                                                 {Personality::Hurried, "run"},
                                                 {Personality::Sensitive, "speedometer"},
                                                 {Personality::Undecided, "help-circle"},
                                                 {Personality::VeryHurried, "alarm"}};

constexpr Color kGasPin = Color::Hex(0xFF9F43);

/// One layout of the card, for a regular client or a VIP.
Node ClientCardWindow(Node screen, SocialStatus status, ClientInfo& info) {
    // The status decides only colour, icon and name. The layout is shared, so `info` receives the
    // same set of references for either card.
    const bool vip = status == SocialStatus::VIP;
    const Color accent = vip ? kVip : kAccent;
    const auto parts = PopupWindow(screen, "", {.width = 1080, .icon = vip ? "crown" : "account", .accent = accent});
    parts.window.Named(vip ? "VipCard" : "RegularCard");
    // The window's own title serves as the line for the social status, which is why the window is
    // made with a blank title.
    info.socialStatusText = parts.title.Get<ui::Text>();

    const Node top = Row(parts.body, kGapLarge).Named("Who");
    info.genderImage = Photo(top, {}, ui::kRound).Size(220).Border(accent, 6).Get<ui::Image>();
    const Node about = Column(top, kGapSmall).Flex().Align(kMidLeft);
    info.clientNameText = Label(about, "", kTitle).Named("ClientName").Align(kMidLeft).Get<ui::Text>();
    info.statusText = Label(about, "", kNote).Align(kMidLeft).Get<ui::Text>();
    const Node personality = Panel(about, "Personality").AsRow(kGap).Pad({kGap, kGapSmall});
    const Node badge = Shape(personality, accent, ui::kRound).Size(84);
    // Starts as the icon that kPersonalityIcons gives to Normal; the stored reference lets another
    // icon take its place.
    info.personalityImage = Icon(badge, "emoticon-happy", 52).At(kCenter).Tint(kNight).Get<ui::Image>();
    info.personalityText = Label(personality, "", kHeading).Tint(accent).Align(kMidLeft).Get<ui::Text>();

    const Node guidance = Card(parts.body, "Guidance").AsColumn(kGapSmall).Pad({kGap, kGap});
    const Node heading = Row(guidance, kGapSmall);
    Icon(heading, "information", 36).Tint(accent);
    info.guidelinesText = Label(heading, "", kNote).Align(kMidLeft).Get<ui::Text>();
    info.descriptionText = Paragraph(guidance, "").Named("Description").Get<ui::Text>();

    Button(parts.body, "ClosePopup", TextIds::Continue, Style::Primary, "taxi").Keys({"Return"});
    return parts.window;
}

// Makes both cards under one screen node and lists the pictures they can show. The component must
// exist before the cards do, because ClientCardWindow writes into its two ClientInfo members by
// reference.
void BuildClientProfilePopup(GameObject& root) {
    auto& popup = root.AddComponent<ClientProfilePopup>();
    const Node screen = PopupRoot(root);
    popup.regularPopupObject = ClientCardWindow(screen, SocialStatus::Regular, popup.regularClientInfo).Object();
    popup.vipPopupObject = ClientCardWindow(screen, SocialStatus::VIP, popup.vipClientInfo).Object();
    // The two cards share one screen, so the VIP card starts hidden and the regular one is left
    // showing.
    popup.vipPopupObject->SetActive(false);
    // Each status gets five personality entries, one for each row of the table, and one portrait
    // for each gender. The personality icon is the same for every status, while the portrait
    // depends on both gender and status.
    for (const SocialStatus status : EnumValues<SocialStatus>()) {
        for (const PersonalityIcon& each : kPersonalityIcons)
            popup.clientPersonalityImage.push_back({each.personality, status, ui::Sprite::Icon(each.icon)});
        for (const Gender gender : EnumValues<Gender>())
            popup.clientGenderImage.push_back({gender, status, hud::ClientPortrait(gender, status)});
    }
}

void BuildRejectCarPopup(GameObject& root) {
    auto& popup = root.AddComponent<RejectCarPopup>();
    const auto parts = Popup(root, "", {.width = 1000, .icon = "crown", .accent = kVip});
    popup.title = parts.title.Get<ui::Text>();
    const Node row = Row(parts.body, kGapLarge);
    Medallion(row, "car", kBad, 180);
    const Node words = Column(row, kGapSmall).Flex().Align(kMidLeft);
    popup.mainText = Label(words, "", kHeading).Align(kMidLeft).Get<ui::Text>();
    popup.descriptionText = Paragraph(words, "").Named("Description").Get<ui::Text>();
    const Node buttons = Row(parts.body, kGap);
    // Return is bound to this button only, so the key closes the popup and does not press
    // GarageButton.
    Button(buttons, "ClosePopup", TextIds::Continue, Style::Secondary, "check").Flex().Keys({"Return"});
    Button(buttons, "GarageButton", TextIds::Garage, Style::Primary, "car").Flex();
}

/// A pin of the big map; its centre is the spot, and a tap on it reaches the map.
Template MapPin(std::string name, std::string_view icon, Color color, bool pressable) {
    // The lambda may run long after this call has returned, so it owns a std::string copy of the
    // icon name; a captured string_view could dangle by then.
    return {std::move(name), [icon = std::string(icon), color, pressable](GameObject& root) {
                const Node pin = Shape(Node(root).Size(84).At(kCenter), color, ui::kRound).Fill();
                pin.Border(kNight, 6).Shadow();
                Icon(pin, icon, 54).Tint(kNight);
                if (pressable)
                    Pressable(Node(root), root.Name());
            }};
}

// Adds one row to the legend and hands its blank text back through `text`, so the caller passes
// the popup's field directly. The dot is a small version of the pin: 44 across with an icon of 28,
// against 84 and 54.
void Legend(Node column, std::string_view icon, Color color, Ref<ui::Text>& text) {
    const Node row = Row(column, kGapSmall);
    const Node dot = Shape(row, color, ui::kRound).Size(44).Border(kNight, 3);
    Icon(dot, icon, 28).At(kCenter).Tint(kNight);
    text = Label(row, "", kStrong).FontSize(26).Align(kMidLeft).Get<ui::Text>();
}

void BuildMapPopup(GameObject& root) {
    auto& popup = root.AddComponent<MapPopup>();
    const Node screen = PopupRoot(root);
    Dimmer(screen, 0.85f);

    const Node frame = Panel(screen, "MapFrame").Fill({kScreenMargin}).Pad(0).Mask(kRadiusLarge);
    frame.Radius(kRadiusLarge).Border(kWhite.WithAlpha(0.2f), 3);
    // The content takes its size from PathManager's constant. The picture, the route and the pins
    // all lie inside it, so they share one scale and scroll together.
    const ScrollParts scroll = ScrollArea(frame, Vec2{PathManager::kPinUnitsPerSide});
    scroll.view.Fill();
    popup.scrollRect = scroll.view.Get<ui::ScrollView>();

    auto& map = frame.Add<MinimapReferences>();
    popup.minimap = map;
    const Node picture = Shape(scroll.content, Color::Hex(0x1A2238), 0).Named("MapPicture").Fill();
    // The picture has to cover the whole content, whatever the proportions of its sprite, or
    // places on it would drift away from the pins.
    picture.Get<ui::Image>().fit = ui::Image::Fit::Stretch;
    map.mapBg = picture.Get<ui::Image>();
    map.hourTints = hud::MapHourTints();
    map.mapHolder = scroll.content.Object();
    map.pinsHolder = picture;
    auto& line = Group(picture, "Route").Fill().Add<ui::Polyline>();
    line.color = kAccent;
    line.width = 16;
    line.edgeWidth = 5;
    line.edgeColor = kNight.WithAlpha(0.8f);
    map.lineRenderer = line;

    // These five are stored as templates and nothing is placed on the map yet. The first four can
    // be pressed; the car's pin cannot.
    map.carWashPin = MapPin("CarWashPin", "car-wash", kInfo, true);
    map.gasStationPin = MapPin("GasStationPin", "gas-station", kGasPin, true);
    map.servicePin = MapPin("ServicePin", "wrench", kGood, true);
    map.clientPin = MapPin("HumanPin", "human-greeting", kAccent, true);
    map.carPin = MapPin("CarPin", "navigation", kWhite, false);
    map.normal = ui::Sprite::Icon("human-greeting");
    map.VIP = ui::Sprite::Icon("crown");
    // Unlike the templates above, these two pins are created at once as children of the picture,
    // one of each.
    map.destinationPin = Instantiate(MapPin("DestinationPin", "flag-checkered", kAccent, false), &picture.Object());
    map.humanPin = Instantiate(MapPin("TargetClientPin", "human-greeting", kAccent, false), &picture.Object());

    // What the pins are, down the left.
    const Node legend = Panel(screen, "Legend").AsColumn(kGapSmall).Pad({kGap, kGapSmall}).Align(kMidLeft);
    // The frame begins kScreenMargin from the screen's edge, so this offset puts the legend kGap
    // inside it. The legend belongs to the screen and not to the scroll content, so it stays put
    // while the map moves.
    legend.At(kTopLeft, {kScreenMargin + kGap, kScreenMargin + kGap});
    // Icons and colours repeat those of the pins above and must be changed together with them. The
    // VIP row uses the same crown as map.VIP.
    Legend(legend, "navigation", kWhite, popup.location);
    Legend(legend, "human-greeting", kAccent, popup.client);
    Legend(legend, "crown", kAccent, popup.clientVIP);
    Legend(legend, "flag-checkered", kAccent, popup.destination);
    Legend(legend, "gas-station", kGasPin, popup.gasStation);
    Legend(legend, "car-wash", kInfo, popup.carWash);
    Legend(legend, "wrench", kGood, popup.service);

    IconButton(screen, "CloseButton", "close", Style::Secondary, kTouchSize)
        .Radius(ui::kRound)
        .At(kTopRight, {kScreenMargin + kGap, kScreenMargin + kGap})
        .Keys({"Tab"});

    // The question before a ride is given up for a station.
    const Node box = Group(screen, "ConfirmationPopup").Fill();
    // This dimmer belongs to the box, so switching confirmationPopup on or off takes the dimmer
    // and the question along together.
    Dimmer(box, 0.6f);
    const auto question = PopupWindow(box, "", {.width = 900, .icon = "alert", .closeButton = "", .accent = kBad});
    popup.popupTitle = question.title.Get<ui::Text>();
    popup.popupQuestion = Paragraph(question.body, "").Named("Question").Get<ui::Text>();
    const Node answers = Row(question.body, kGap);
    // The fields hold the captions, not the buttons; the buttons themselves are told apart by
    // their names.
    popup.noText = Button(answers, "NoButton", "", Style::Secondary, "close").Flex().Find("Caption").Get<ui::Text>();
    popup.yesText = Button(answers, "YesButton", "", Style::Danger, "check").Flex().Find("Caption").Get<ui::Text>();
    popup.confirmationPopup = box.Object();
}

} // namespace

void RegisterRidePopups() {
    RegisterTemplate("Popups/ClientProfilePopup", BuildClientProfilePopup);
    RegisterTemplate("Popups/RejectCarPopup", BuildRejectCarPopup);
    RegisterTemplate("Popups/MapPopup", BuildMapPopup);
}

} // namespace fc::content
