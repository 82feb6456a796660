#include "content/screens/hud/HudParts.h"
#include "engine/render/texture/Painter.h"
#include "engine/ui/widgets/Polyline.h"
#include "game/city/routes/PathManager.h"
#include "game/hud/InGameInterface.h"
#include "game/hud/MinimapReferences.h"

// The minimap, the message box, the client call box and the mission panel.
namespace fc::content::hud {
namespace {

constexpr Vec2 kBoxSize{760, 112};
// The colour of the baked picture beyond the city's edge.
constexpr Color kMapGround = Color::Hex(0x4E5A66);

struct MessageIcon {
    MessageInfoType type;
    const char* icon;
};

constexpr MessageIcon kMessageIcons[] = {
    {MessageInfoType::None, "information"},
    {MessageInfoType::RedLight, "traffic-light"},
    {MessageInfoType::PedestrianHit, "walk"},
    {MessageInfoType::Accident, "car"},
    {MessageInfoType::PedestrianKill, "human"},
    {MessageInfoType::HighSpeed, "speedometer"},
    {MessageInfoType::DamageWarnings, "wrench"},
    {MessageInfoType::FuelWarnings, "gas-station"},
    {MessageInfoType::Challenge, "star"},
    {MessageInfoType::LevelUnlock, "key"},
    {MessageInfoType::LevelUp, "trending-up"},
    {MessageInfoType::DestinationChanged, "map-marker"},
    {MessageInfoType::MissionCanceled, "close-circle"},
};

Bitmap PaintPlayerArrow() {
    constexpr int kPixels = 96;
    Painter p(kPixels, kPixels);
    const std::vector<Vec2> arrow{{48, 8}, {84, 86}, {48, 68}, {12, 86}};
    p.SetColor(kNight).Polygon(arrow).Stroke(10, true);
    return p.SetColor(kAccent).Polygon(arrow).Fill().ToBitmap();
}

/// A round pin with an icon; its centre is the spot.
Template Pin(std::string name, std::string_view icon, Color color) {
    return {std::move(name), [icon = std::string(icon), color](GameObject& root) {
                // The pin's own centre is the spot, so that it turns upright about it.
                const Node pin = Shape(Node(root).Size(68).At(kCenter), color, ui::kRound).Fill();
                pin.Border(kNight, 5).Shadow();
                Icon(pin, icon, 44).Tint(kNight);
            }};
}

} // namespace

std::vector<Color> MapHourTints() {
    // The map is photographed at midday; the sunset warms it, and the night dims it to the blue of the streets, so
    // that the HUD does not glare out of the dark picture round it.
    return {kWhite, Color::Hex(0xF2D4BA), Color::Hex(0x5E6E9E)};
}

void BuildMinimap(Node parent, InGameInterface& hud) {
    const Node frame = Panel(parent, "Minimap").Size(kMapSize).Pad(0).Mask(kRadiusLarge);
    frame.Radius(kRadiusLarge).Border(kWhite.WithAlpha(0.2f), 3);
    Pressable(Group(frame, "MapBG").Fill(), "MapBG").Keys({"Tab"});

    auto& map = frame.Add<MinimapReferences>();
    hud.minimap = map;
    // Beyond the city's picture, and where there is none.
    Shape(frame, kMapGround, 0).Named("MapGround").Fill().Object().SetSiblingIndex(0);
    const Node holder = Group(frame, "MapHolder").Size(kMapSize).At(kCenter);
    map.mapHolder = holder;
    // The picture shows in its own colours by day, in those of the hour otherwise.
    const Node picture = Shape(holder, kWhite, 0).Named("MapPicture").Size(PathManager::kPinUnitsPerSide).At(kCenter);
    picture.Get<ui::Image>().fit = ui::Image::Fit::Stretch;
    map.mapBg = picture.Get<ui::Image>();
    map.hourTints = MapHourTints();
    map.pinsHolder = picture;

    const Node route = Group(picture, "Route").Fill();
    auto& line = route.Add<ui::Polyline>();
    line.color = kAccent;
    line.width = 12;
    line.edgeWidth = 4;
    line.edgeColor = kNight.WithAlpha(0.8f);
    map.lineRenderer = line;

    map.carWashPin = Pin("CarWashPin", "car-wash", kInfo);
    map.gasStationPin = Pin("GasStationPin", "gas-station", Color::Hex(0xFF9F43));
    map.servicePin = Pin("ServicePin", "wrench", kGood);
    map.clientPin = Pin("ClientPin", "human-greeting", kAccent);
    map.carPin = Pin("CarPin", "car", kWhite);
    map.normal = ui::Sprite::Icon("human-greeting");
    map.VIP = ui::Sprite::Icon("crown");
    map.destinationPin = Instantiate(Pin("DestinationPin", "flag-checkered", kAccent), &picture.Object());
    map.humanPin = Instantiate(Pin("HumanPin", "human-greeting", kAccent), &picture.Object());

    // The player stays in the middle, heading up.
    Picture(frame, PaintedSprite("Hud/PlayerArrow", PaintPlayerArrow), 44, 44).Named("Player").At(kCenter);
    Scrim(frame, kBottom, 110, 0.5f);
    const Node zoom = Row(frame, kGapTiny).Named("Zoom").At(kBottomRight, {kGapSmall, kGapSmall});
    GlassButton(zoom, "ZoomOut", "magnify-minus", 64, "-");
    GlassButton(zoom, "ZoomIn", "magnify-plus", 64, "=");
}

void BuildMessageBoxes(Node parent, InGameInterface& hud) {
    const Node box = Panel(parent, "MessageBox").Size(kBoxSize.x, kBoxSize.y).AsRow(kGap).Pad({kGap, 0});
    box.At(kTop, {0, kScreenMargin}).Radius(kRadiusLarge).Border(kAccent.WithAlpha(0.6f), 3);
    box.Rect().blocksPointer = false;
    const Node icon = Icon(box, "information", 64).Tint(kAccent);
    hud.messageImage = icon.Get<ui::Image>();
    hud.messageText = Label(box, "", kStrong).Named("MessageText").Flex().Align(kMidLeft).Get<ui::Text>();
    hud.moneySymbol = CurrencyIcon(box, Currency::Money, 56).Named("MoneySymbol");
    hud.messageBox = box;
    for (const MessageIcon& each : kMessageIcons)
        hud.messageSprites.push_back({each.type, ui::Sprite::Icon(each.icon)});

    const Node call = Panel(parent, "ClientCall").Size(kBoxSize.x + 200, kBoxSize.y + 24).AsRow(kGapSmall);
    call.At(kTop, {0, kScreenMargin}).Pad({kGap, kGapSmall}).Radius(kRadiusLarge).Border(kAccent, 3);
    Icon(call, "phone-in-talk", 64).Tint(kAccent);
    hud.clientMessage = Label(call, "", kHeading).Named("ClientMessage").Flex().Align(kMidLeft).Get<ui::Text>();
    hud.clientMessageAccept =
        Button(call, "AcceptClient", "", Style::Positive, "check").Find("Caption").Get<ui::Text>();
    hud.clientMessageReject = Button(call, "RejectClient", "", Style::Danger, "close").Find("Caption").Get<ui::Text>();
    hud.clientCall = call;
}

void BuildMissionPanel(Node parent, InGameInterface& hud) {
    // No panel of its own: each part hides by itself, and in a free drive nothing is left.
    const Node row = Row(parent, kGapSmall).Named("MissionPanel").Width(kMapSize);
    const auto stat = [&](std::string name, Ref<ui::Text>& caption, Ref<ui::Text>& value) {
        const Node panel = Panel(row, std::move(name)).Pad({kGapSmall, kGapTiny}).MinWidth(118);
        const Node column = Column(panel, 0);
        caption = Label(column, "", kNote).FontSize(20).Get<ui::Text>();
        value = Label(column, "0", kValue).Tint(hud.textValueNormalColor).Get<ui::Text>();
    };
    stat("FarePanel", hud.fareText, hud.fareValue);
    stat("TimePanel", hud.timeText, hud.timeValue);
    hud.face = Icon(row, "emoticon-happy", 52).Tint(kAccent).Get<ui::Image>();
    hud.moodText = Label(row, "", kNote).FontSize(18).Width(84).Get<ui::Text>();
    hud.allFaces = {ui::Sprite::Icon("emoticon-happy"), ui::Sprite::Icon("emoticon-neutral"),
                    ui::Sprite::Icon("emoticon-sad"), ui::Sprite::Icon("emoticon-devil")};
}

} // namespace fc::content::hud
