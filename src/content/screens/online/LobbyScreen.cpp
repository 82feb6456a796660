/*
 * Builds the online lobby, the card for one room and two error popups, and registers them as
 * templates under their paths. Each builder adds its component to the root and stores in it
 * references to the widgets that change later. The lobby has the connection status at the top, the
 * list of rooms below and the actions beside it. It makes no room cards itself: it only hands over
 * the holder for them, and the card is a template of its own.
 */
#include "content/screens/kit/Kit.h"
#include "content/screens/online/OnlineScreens.h"
#include "engine/ui/widgets/InputField.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/multiplayer/MultiplayerInterface.h"

namespace fc::content {

using namespace kit;

namespace {

// The two panels stand side by side and take 1600 together, plus the gap between them.
constexpr float kListWidth = 1040;
constexpr float kListHeight = 620;
constexpr float kActionsWidth = 560;
constexpr float kRowHeight = 112;

/// One room of the list: who made it, where, how full, and the way in.
void BuildRoomElement(GameObject& root) {
    // The height is set on the root, which is what a list lays out, and the card fills it.
    const Node row = Card(Node(root).Height(kRowHeight), "RoomCard").AsRow(kGap).Fill();
    auto& room = root.AddComponent<RaceRoom>();
    Icon(row, "account-circle", 56).Tint(kAccent);
    // Takes the width that is left, so the player count and the join button stay at the right
    // whatever the length of the names.
    const Node who = Column(row, kGapTiny).Flex();
    room.playerName = Label(who, "", kStrong).Named("PlayerName");
    room.cityName = Label(who, "", kNote).Named("CityName");
    const Node count = Row(row, kGapTiny);
    Icon(count, "account-multiple", 36).Tint(kMutedInk);
    room.playerCounts = Label(count, "", kValue).Named("PlayerCounts");
    Button(row, "Join", TextIds::Join, Style::Primary, "login").Width(200);
}

void BuildLobby(GameObject& root) {
    const Node screen = ScreenRoot(root);
    auto& lobby = root.AddComponent<MultiplayerInterface>();
    Shape(screen, kWhite, 0).Named("Backdrop").Shade({Color::Hex(0x1B2340).WithAlpha(0.92f), Color::Hex(0x070A14)});
    ScreenHeader(screen, TextIds::Multiplayer);

    const Node status = Row(screen, kGapSmall).Named("Connection").At(kTop, {0, 56});
    // The icon and the text both start in the connecting state, so they agree before the first
    // change. The three sprites below are the ones for the component to choose from.
    lobby.connectionImage = Icon(status, "lan-pending", 44).Named("ConnectionImage").Tint(kAccent);
    lobby.connectionText = Label(status, TextIds::Connecting, kStrong).Named("ConnectionText");
    lobby.connectingSprite = ui::Sprite::Icon("lan-pending");
    lobby.connectedSprite = ui::Sprite::Icon("lan-connect");
    lobby.disconnectedSprite = ui::Sprite::Icon("lan-disconnect");

    const Node body = Row(screen, kGapLarge).Named("Body").At(kCenter, {0, -20}).Align(kTop);

    // The open rooms of the cities that the player owns.
    const Node list = Panel(body, "Rooms").Width(kListWidth).Height(kListHeight);
    Heading(list, TextIds::Room);
    // Both notes live in the list's panel above the rows. A new lobby shows this one, while the
    // note about the car on shift starts hidden.
    lobby.noRoomsText = Paragraph(list, TextKey{"NoRoomsYet"}, kNote).Named("NoRooms").Object();
    lobby.carOnShiftText = Paragraph(list, TextKey{"CarOnShiftNote"}, kNote).Named("CarOnShift").Object();
    lobby.carOnShiftText->SetActive(false);
    const ScrollParts rows = ScrollList(list, kGapSmall);
    // The panel has a fixed height, so the scrolling view takes what the heading and notes leave.
    rows.view.Flex();
    // Room cards belong in the scrolled content, not in the view round it.
    lobby.roomHolder = rows.content.Object();

    const Node actions = Panel(body, "Actions").Width(kActionsWidth);
    lobby.yourNameTitleText = Label(actions, "", kNote).Named("YourNameTitle");
    lobby.playerNameText = InputField(actions, "PlayerNameField", TextIds::Name, 24);
    const Node grid = Grid(actions, 2, {kAuto, 196}, kGapSmall);
    // Makes a tile with a blank caption and stores the caption in the field passed by reference.
    // The tile also joins lobby.buttons, so the order of the calls below is the order in that
    // list: CreateRoom 0, JoinRandom 1, CreatePrivate 2.
    const auto action = [&](const char* name, const char* icon, Style style, Ref<ui::Text>& caption) {
        const Node button = TileButton(grid, name, "", icon, style);
        // The captions come in two lines, which need a smaller icon above them.
        button.Find("Caption").Get<ui::Text>().wraps = true;
        button.Find("Icon").Size(60);
        caption = button.Find("Caption");
        lobby.buttons.emplace_back(button.Object());
    };
    // Mind the similar field names: createRoomPrivateText is the caption of CreateRoom,
    // createPrivateText that of CreatePrivate.
    action("CreateRoom", "plus-circle", Style::Primary, lobby.createRoomPrivateText);
    action("JoinRandom", "shuffle-variant", Style::Secondary, lobby.joinRandomText);
    action("CreatePrivate", "lock", Style::Secondary, lobby.createPrivateText);
    Divider(actions);
    lobby.joinPrivateTitleText = Label(actions, "", kNote).Named("JoinPrivateTitle");
    const Node privateRow = Row(actions, kGapSmall);
    lobby.roomNameText = InputField(privateRow, "RoomNameField", TextIds::Room, 48).Flex();
    // As wide as the rooms' own join buttons in every language, so that the field keeps room for a long name.
    const Node joinPrivate = Button(privateRow, "JoinPrivate", TextIds::Join, Style::Secondary, "key").Width(200);
    lobby.joinPrivateText = joinPrivate.Find("Caption");
    // Kept in a field of its own and not added to lobby.buttons, so code that goes through that
    // list does not reach this button.
    lobby.joinPrivateButton = joinPrivate.Object();
    Paragraph(actions, TextKey{"RoomHostHint"}, kNote).Named("Hint");
    // Two fields refer to one label, so a text written through either replaces the other's.
    lobby.yourNameText = lobby.yourNameTitleText;
}

// The title and message are blank until they are set through the component's fields.
void BuildMultiplayerError(GameObject& root) {
    auto& popup = root.AddComponent<MultiplayerErrorPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 900, .icon = "lan-disconnect", .accent = kBad});
    popup.title = title;
    popup.body = Paragraph(body, "").Named("Message");
}

// Like the popup above, with a line of its own for the room's name between title and message.
void BuildPrivateRoomError(GameObject& root) {
    auto& popup = root.AddComponent<PrivateRoomErrorPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 900, .icon = "lock-outline", .accent = kBad});
    popup.title = title;
    popup.roomName = Label(body, "", kValue).Named("RoomName");
    popup.body = Paragraph(body, "").Named("Message");
}

} // namespace

// Has to run before a template is asked for by its path. The title screen checks for
// "Interfaces/MultiplayerInterface" before it adds its multiplayer button, so a changed path must
// be changed there too.
void RegisterLobbyScreens() {
    RegisterTemplate("Interfaces/MultiplayerInterface", BuildLobby);
    RegisterTemplate("Multiplayer/RoomElement", BuildRoomElement);
    RegisterTemplate("Popups/MultiplayerErrorPopup", BuildMultiplayerError);
    RegisterTemplate("Popups/PrivateRoomErrorPopup", BuildPrivateRoomError);
}

} // namespace fc::content
