/*
 * Runs the online lobby: it connects, lists the rooms the player can enter, and creates or joins
 * one. A button press goes to StartAction, which locks the screen and raises the loading screen;
 * RunAction sends the request once that is up. The client then answers through JoinedRoom, which
 * loads the level, or through Refused, which tries again or shows an error. The flag
 * actionUnderWay spans the whole exchange and keeps out second actions, the back key and stray
 * refusals. buttonPressed outlives the request, because ShowError picks its popup by it.
 */
#include "game/multiplayer/MultiplayerInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/LoadingAnimationManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/GarageManager.h"
#include "game/multiplayer/MultiplayerSerialization.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/AnalyticsManager.h"
#include "services/rooms/RoomClient.h"

namespace fc {
namespace {

// Goes into both the rooms created here and the requests for a random one.
constexpr int kMostPlayers = 4;
/// Each failure to create adds a number to the name; past this many the player is told instead.
constexpr int kMostCreateTries = 8;
// Counted from the closing of a popup, not from the loss of the connection.
constexpr float kReconnectDelaySeconds = 10;
constexpr int kLongestPlayerName = 24;
constexpr std::string_view kLoadingScreen = "LoadingPrefab";

std::string Text(TextIds id) {
    return TextLoaderManager::GetText(id);
}

/// "NEW YORK" for NewYork.
std::string CityCaption(GameCities city) {
    std::string caption;
    for (const char letter : EnumName(city)) {
        // The test for an empty caption keeps a space from going before the first capital. The
        // casts matter because the character functions are undefined for negative char values.
        if (!caption.empty() && std::isupper(static_cast<unsigned char>(letter)))
            caption += ' ';
        caption += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return caption;
}

// Builds 32 random hex digits in groups of 8, 4, 4, 4 and 12, which with the four dashes makes 36
// characters. Nothing checks the name against existing rooms; it relies on a clash being very
// unlikely.
std::string NewUniqueName() {
    std::string hex;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            hex += '-';
        hex += "0123456789abcdef"[Random().Range(0, 16)];
    }
    return hex;
}

std::vector<GameCities> OwnedCities() {
    std::vector<GameCities> owned;
    for (const GameCities city : EnumValues<GameCities>())
        if (GameManager::Instance()->GameStatus().IsCityOwned(city))
            owned.push_back(city);
    // The list is never empty on return, which CreateRoom needs, as it draws from it without
    // checking.
    if (owned.empty())
        owned.push_back(GameCities::Miami);
    return owned;
}

// The list must not be empty. The city drawn is removed from the caller's list, so repeated calls
// on one list go through its cities in random order without repeating an entry.
GameCities TakeRandom(std::vector<GameCities>& cities) {
    const int pick = Random().Range(0, static_cast<int>(cities.size()));
    const GameCities city = cities[pick];
    cities.erase(cities.begin() + pick);
    return city;
}

services::RoomClient& Client() {
    return PhotonWrapper::Client();
}

/// A car out on a shift is not in the garage to be driven, online no more than offline.
bool CarIsOnShift() {
    return GameManager::Instance()->CompanyManager().IsAtWork(ToInt(CarDealer::ActiveCarName()));
}

} // namespace

// Rows

void RaceRoom::Initialize(const std::string& name, const std::string& player, GameCities city, int currentPlayers,
                          int maxPlayers) {
    // Kept even when the labels are missing: RoomListUpdate finds the row by this name, and the
    // row's "Join" button asks for the room by it.
    roomName = name;
    if (playerName)
        playerName->text = player;
    if (cityName)
        cityName->text = CityCaption(city);
    ModifyRoomProperties(currentPlayers, maxPlayers);
}

// Also called alone when a listed room changes, as only the counts are refreshed then. Two players
// in a room for four show as "2/4".
void RaceRoom::ModifyRoomProperties(int currentPlayers, int maxPlayers) {
    if (playerCounts)
        playerCounts->text = std::to_string(currentPlayers) + "/" + std::to_string(maxPlayers);
}

// The lobby

MultiplayerInterface::MultiplayerInterface() {
    OnClick("CreateRoom", [this] { StartAction(ButtonPressed::CreateRoom, ""); });
    OnClick("JoinRandom", [this] { StartAction(ButtonPressed::JoinRandom, ""); });
    OnClick("CreatePrivate", [this] { StartAction(ButtonPressed::CreatePrivate, ""); });
    // The typed name is read at the moment of the click and travels with the action, so later
    // edits to the field do not change which room is asked for.
    OnClick("JoinPrivate",
            [this] { StartAction(ButtonPressed::JoinPrivate, roomNameText ? roomNameText->text : std::string()); });
    OnClick("CloseButton", [this] { BackButtonPresssed(); });
    OnClick("BackButton", [this] { BackButtonPresssed(); });
}

// The rows are made at run time, so their "Join" buttons are told apart here by name and place
// rather than by a handler in the constructor.
void MultiplayerInterface::PerformClickActions(GameObject& button, int id) {
    GenericInterfaceController::PerformClickActions(button, id);
    if (button.Name() != "Join" || !ButtonsAreEnabled())
        return;
    // Starts at the button itself and climbs through its parents to the first object with a
    // RaceRoom. If there is none, nothing is started.
    for (const GameObject* row = &button; row; row = row->Parent())
        if (const auto* room = row->GetComponent<RaceRoom>())
            return StartAction(ButtonPressed::Join, room->GetRoomName());
}

void MultiplayerInterface::Start() {
    AdsManager::HideBanner();
    GenericInterfaceController::Start();
    existingRooms.clear();
    ShowWhetherListIsEmpty();

    GameStatusTracker& status = GameStatus();
    if (playerNameText) {
        playerNameText->text = status.PlayerName();
        playerNameText->onEndEdit.Add(this, [this](const std::string& text) {
            // The name is cleaned and limited before it is stored, then read back into the field,
            // so the player sees the name that was kept.
            GameStatus().SetPlayerName(services::PlainText(text, kLongestPlayerName));
            playerNameText->text = GameStatus().PlayerName();
        });
    }
    if (roomNameText)
        roomNameText->onEndEdit.Add(this, [this](const std::string&) { EvaluateJoinPrivate(); });

    FillTexts();
    TextLoaderManager::onLanguageChanged.Add(this, &MultiplayerInterface::FillTexts);

    // The buttons must go off before ConnectToPhoton, which switches them on at once if the client
    // is already connected. The handlers are added before it too, so that no answer to the
    // connection is missed.
    SwitchButtons(false);
    services::RoomClient& client = Client();
    client.onConnected.Add(this, &MultiplayerInterface::ConnectedToMaster);
    client.onDisconnected.Add(this, &MultiplayerInterface::Disconnected);
    client.onRoomListUpdate.Add(this, &MultiplayerInterface::RoomListUpdate);
    client.onRefused.Add(this, &MultiplayerInterface::Refused);
    client.onJoinedRoom.Add(this, &MultiplayerInterface::JoinedRoom);
    ConnectToPhoton();
    if (GarageManager* garage = GarageManager::Instance())
        garage->ActivateGarageCamera();
}

void MultiplayerInterface::OnDestroy() {
    // Drops a reconnection still waiting from PopupWasClosed, which would otherwise call into a
    // destroyed screen.
    CancelInvoke();
    // While the engine is shutting down the garage camera is left alone.
    if (GarageManager* garage = GarageManager::Instance(); garage && !Engine::IsShuttingDown())
        garage->DeactivateGarageCamera();
    GenericInterfaceController::OnDestroy();
}

void MultiplayerInterface::MakeActions() {
    if (!popUpIsActive)
        GenericInterfaceController::MakeActions();
}

void MultiplayerInterface::PopupWasClosed(const std::string& name) {
    GenericInterfaceController::PopupWasClosed(name);
    // Follows any popup of this screen. If the connection survived, as it can after a failed
    // private join, ConnectToPhoton only refreshes the status and the buttons.
    Invoke("ConnectToPhoton", kReconnectDelaySeconds, [this] { ConnectToPhoton(); });
}

void MultiplayerInterface::BackButtonPresssed() {
    // With a request on its way, leaving would cut the connection beneath it, so the key does
    // nothing until the action has ended.
    if (actionUnderWay)
        return;
    Client().Disconnect();
    OpenScreen(GUIInterfaceNames::TitleScreenInterface);
}

// The connection

void MultiplayerInterface::ConnectToPhoton() {
    services::RoomClient& client = Client();
    // A live connection gives no new onConnected event, so its handler is called directly to set
    // the status and buttons.
    if (client.IsConnected()) {
        ConnectedToMaster();
        return;
    }
    client.Connect(std::string(GameManager::gameVersion));
    GameManager::Instance()->Analytics().NewDesignEvent("Multiplayer:NotPlaying");
    ShowConnection(connectingSprite, TextIds::Connecting);
}

void MultiplayerInterface::ConnectedToMaster() {
    ShowConnection(connectedSprite, TextIds::Connected);
    SwitchButtons(true);
    // This is also reached over a connection that was already live, so the lobby is joined only
    // from outside both a lobby and a room.
    if (!Client().InLobby() && !Client().CurrentRoom())
        Client().JoinLobby();
}

void MultiplayerInterface::Disconnected(services::DisconnectCause cause) {
    // The player's own exit through BackButtonPresssed is no error and shows no popup.
    if (cause == services::DisconnectCause::ByClient)
        return;
    errorMessage.clear();
    // During an action the loading screen is up or on its way, so the error waits until that has
    // gone.
    if (actionUnderWay)
        ShowErrorAfterLoading();
    else
        ShowError();
}

// Runs at the start and again on each change of language. The connection caption is rebuilt from
// connectionState, so it keeps its meaning in the new language.
void MultiplayerInterface::FillTexts() {
    const auto set = [](const Ref<ui::Text>& label, std::string_view key) {
        if (label)
            label->text = TextLoaderManager::GetText(key);
    };
    // Each caption is a whole text of its own, as word order differs between languages.
    set(yourNameTitleText, "YourName");
    set(yourNameText, "YourName");
    set(createRoomPrivateText, "CreateRoomCaption");
    set(joinRandomText, "JoinRandomCaption");
    set(createPrivateText, "CreatePrivateCaption");
    set(joinPrivateTitleText, "JoinPrivateTitle");
    set(joinPrivateText, EnumName(TextIds::Join));
    set(connectionText, EnumName(connectionState));
}

// An unset sprite leaves the previous icon in place; the text and the remembered state change
// regardless.
void MultiplayerInterface::ShowConnection(const ui::Sprite& sprite, TextIds text) {
    if (connectionImage && sprite)
        connectionImage->sprite = sprite;
    connectionState = text;
    if (connectionText)
        connectionText->text = Text(text);
}

// A car on a shift overrides the argument: SwitchButtons(true) then still leaves the buttons off
// and shows the notice. The private join button is judged last and by itself, as it also depends
// on the typed name.
void MultiplayerInterface::SwitchButtons(bool on) {
    const bool onShift = CarIsOnShift();
    if (carOnShiftText)
        carOnShiftText->SetActive(onShift);
    on = on && !onShift;
    for (const Ref<GameObject>& button : buttons)
        if (button)
            if (auto* control = button->GetComponent<ui::Button>())
                control->interactable = on;
    EvaluateJoinPrivate();
    ShowWhetherListIsEmpty();
}

// Rows that have become null are dropped before the count, so they cannot hide the notice that
// there are no rooms.
void MultiplayerInterface::ShowWhetherListIsEmpty() {
    // Only once the lobby has answered: before, an empty list means nothing.
    std::erase_if(existingRooms, [](const Ref<RaceRoom>& row) { return !row; });
    if (noRoomsText)
        noRoomsText->SetActive(existingRooms.empty() && Client().InLobby());
}

// Reads actionUnderWay, so callers set that flag before they come here through SwitchButtons.
void MultiplayerInterface::EvaluateJoinPrivate() {
    if (auto* control = joinPrivateButton ? joinPrivateButton->GetComponent<ui::Button>() : nullptr)
        control->interactable =
            roomNameText && !roomNameText->text.empty() && Client().IsConnected() && !actionUnderWay && !CarIsOnShift();
}

// The room list

void MultiplayerInterface::RoomListUpdate(const std::vector<services::RoomInfo>& rooms) {
    // The list is treated as a set of changes: rooms it does not mention keep their rows, and a
    // row goes only when its room is marked as removed.
    Log::Info("ROOM UPDATE  {}", rooms.size());
    for (const services::RoomInfo& room : rooms) {
        const auto row = std::ranges::find_if(
            existingRooms, [&](const Ref<RaceRoom>& entry) { return entry && entry->GetRoomName() == room.name; });
        if (room.removed) {
            if (row != existingRooms.end()) {
                // The object is destroyed before the entry is erased, since the entry is what
                // leads to it.
                Destroy(&(*row)->Owner());
                existingRooms.erase(row);
            }
            continue;
        }
        if (!room.open || !room.visible)
            continue;
        if (row != existingRooms.end()) {
            (*row)->ModifyRoomProperties(room.playerCount, room.maxPlayers);
            continue;
        }
        const std::optional<GameCities> city = RoomKeys::kCity.Read(room.properties);
        // Joining loads the room's own city, so a room in a city the player does not own gets no
        // row, nor does one without a readable city.
        if (!city || !GameStatus().IsCityOwned(*city) || !roomHolder)
            continue;
        GameObject* object = fc::Instantiate(roomElement, roomHolder.Get());
        auto* entry = object ? object->GetComponent<RaceRoom>() : nullptr;
        if (!entry)
            continue;
        const std::string player = RoomKeys::kPlayer.Read(room.properties).value_or("");
        // The name comes from another player's room properties, so it is cleaned and limited like
        // the player's own.
        entry->Initialize(room.name, services::PlainText(player, kLongestPlayerName), *city, room.playerCount,
                          room.maxPlayers);
        existingRooms.emplace_back(entry);
    }
    ShowWhetherListIsEmpty();
}

// Actions

void MultiplayerInterface::StartAction(ButtonPressed action, std::string roomName) {
    if (actionUnderWay || !Client().IsConnected() || CarIsOnShift())
        return;
    // Set before SwitchButtons, which would otherwise leave the private join button on while a
    // name is typed.
    actionUnderWay = true;
    buttonPressed = action;
    roomNameSelected = std::move(roomName);
    SwitchButtons(false);
    // The request waits until the loading screen has fully appeared; RunAction takes itself off
    // this event first, so one press sends one request.
    LoadingAnimationManager::onPositiveTransitionDone.Add(this, &MultiplayerInterface::RunAction);
    AssetsLoader().LoadingAnimation().StartInterfaceTransition(nullptr, InterfaceLoadingType::UseLoadingScreen,
                                                               kLoadingScreen);
}

void MultiplayerInterface::RunAction() {
    LoadingAnimationManager::onPositiveTransitionDone.RemoveAll(this);
    GameStatusTracker& status = GameStatus();
    errorMessage.clear();
    switch (buttonPressed) {
        case ButtonPressed::Join:
            PublishPlayerData();
            Client().JoinRoom(roomNameSelected);
            status.MultiplayerMode = MultiplayerMode::Join;
            break;
        case ButtonPressed::JoinRandom:
            isVisible = true;
            // Filled afresh for each press. JoinRandom then uses up one city per attempt.
            citiesUnlock = OwnedCities();
            status.MultiplayerMode = MultiplayerMode::JoinRandom;
            JoinRandom();
            break;
        case ButtonPressed::JoinPrivate:
            status.MultiplayerMode = MultiplayerMode::JoinPrivate;
            // An empty name is answered here with the refusal for an unknown room, without asking
            // the server.
            if (roomNameSelected.empty()) {
                errorMessage = std::string(services::Describe(services::Refusal::NoSuchRoom));
                ShowErrorAfterLoading();
                break;
            }
            PublishPlayerData();
            Client().JoinRoom(roomNameSelected);
            break;
        case ButtonPressed::CreateRoom:
            isVisible = true;
            status.MultiplayerMode = MultiplayerMode::Create;
            CreateRoom(false);
            break;
        case ButtonPressed::CreatePrivate:
            isVisible = false;
            status.MultiplayerMode = MultiplayerMode::CreatePrivate;
            CreateRoom(false);
            break;
    }
}

// Fills the client's profile with name and car, and so comes before each request to join or
// create. A player without a name is given one such as "Player_1234", which is saved and shown in
// the field.
void MultiplayerInterface::PublishPlayerData() {
    GameStatusTracker& status = GameStatus();
    if (status.PlayerName().empty()) {
        status.SetPlayerName("Player_" + std::to_string(Random().Range(1000, 9999)));
        status.SaveGameStatus(false);
        if (playerNameText)
            playerNameText->text = status.PlayerName();
    }
    services::RoomClient& client = Client();
    client.profile.nickname = status.PlayerName();
    // The car that the level will load, whichever kind of car is selected.
    const CarName driven = CarDealer::ActiveCarName();
    // A fresh car of the driven model stands in unless the player owns one of that name, whose own
    // state is then sent.
    MyCar car = MyCar::Fresh(driven);
    for (const MyCar& candidate : CarDealer::GetPlayerCars().ownedCars)
        if (candidate.name == driven)
            car = candidate;
    client.profile.properties[std::string(services::kCarProperty)] = MultiplayerSerialization::Serialize(car);
}

// For a player called Ann the names run "Ann_Room", "Ann_Room_1", "Ann_Room_2", as nrOffails grows
// with each name already taken.
std::string MultiplayerInterface::RoomName() const {
    const std::string& player = GameStatus().PlayerName();
    return nrOffails == 0 ? player + "_Room" : player + "_Room_" + std::to_string(nrOffails);
}

// With `fallback` the room is the last resort of a random join: it is visible and has a random
// name, so it does not use up the numbered ones.
void MultiplayerInterface::CreateRoom(bool fallback) {
    std::vector<GameCities> owned = OwnedCities();
    // Must come before RoomName and the room's properties, which read the player name that this
    // may have just made up.
    PublishPlayerData();
    selectedCity = TakeRandom(owned);
    const auto hour = EnumFromInt<TimeOfDay>(Random().Range(0, EnumCount<TimeOfDay>())).value();
    const bool visible = fallback || isVisible;
    services::RoomInfo room{.name = fallback ? NewUniqueName() : RoomName(),
                            .maxPlayers = kMostPlayers,
                            .visible = visible,
                            .properties = {RoomKeys::kPlayer.Entry(GameStatus().PlayerName()),
                                           RoomKeys::kCity.Entry(selectedCity), RoomKeys::kHour.Entry(hour),
                                           RoomKeys::kVisible.Entry(visible)}};
    Client().CreateRoom(room);
}

// Tries one owned city per call, and Refused calls it again while no room matches. With two cities
// owned, two such refusals lead to a visible room of the player's own.
void MultiplayerInterface::JoinRandom() {
    if (citiesUnlock.empty()) {
        CreateRoom(true);
        return;
    }
    PublishPlayerData();
    const GameCities city = TakeRandom(citiesUnlock);
    Client().JoinRandomRoom({RoomKeys::kCity.Entry(city), RoomKeys::kVisible.Entry(true)}, kMostPlayers);
}

void MultiplayerInterface::Refused(services::RoomRequest request, services::Refusal reason) {
    // A refusal that arrives after the action has ended, for example through a lost connection, is
    // dropped.
    if (!actionUnderWay)
        return;
    switch (request) {
        case services::RoomRequest::JoinRandom:
            if (reason == services::Refusal::NoMatch)
                return JoinRandom();
            break;
        case services::RoomRequest::Create:
            // Counting from 0, the plain name and the numbers 1 to 7 are tried; the eighth refusal
            // brings the count to 8 and falls through to the error. Other reasons do not raise the
            // count.
            if (reason == services::Refusal::NameTaken && ++nrOffails < kMostCreateTries)
                return CreateRoom(false);
            break;
        case services::RoomRequest::Join: break;
    }
    errorMessage = std::string(services::Describe(reason));
    ShowErrorAfterLoading();
}

void MultiplayerInterface::JoinedRoom() {
    // The client's queue is stopped before the level begins to load, and this screen does not
    // start it again.
    Client().SetQueueRunning(false);
    Log::Info("OnJoinedRoom !!!!!!!!!!!!!!!!!!!!!!!  ");
    actionUnderWay = false;
    // Whoever made the room, its own city is the one to load.
    AssetsLoader().Load(EnumName(PhotonWrapper::GetCurrentCity()), EnumName(GUIInterfaceNames::InGameInterface), true);
}

// Errors

void MultiplayerInterface::ShowErrorAfterLoading() {
    // The connection can drop before the loading screen is fully up; without this, RunAction would
    // still send its request after the failure.
    LoadingAnimationManager::onPositiveTransitionDone.RemoveAll(this);
    // Registered before the transition continues, so its end is not missed. The handler removes
    // itself, so later transitions do not show the error again.
    LoadingAnimationManager::onNegativeTransitionDone.Add(this, [this] {
        LoadingAnimationManager::onNegativeTransitionDone.RemoveAll(this);
        ShowError();
    });
    AssetsLoader().LoadingAnimation().ContinueInterfaceTransition();
}

void MultiplayerInterface::ShowError() {
    // Cleared first, because SwitchButtons takes it into account for the private join button.
    actionUnderWay = false;
    if (buttonPressed == ButtonPressed::JoinPrivate) {
        // Still connected: the buttons that the action switched off come back, and the popup goes over them.
        SwitchButtons(Client().IsConnected());
        // The popup reads these two entries back by the same keys.
        OpenPopup(PopupNames::PrivateRoomErrorPopup,
                  {{"body", errorMessage}, {"roomName", roomNameText ? roomNameText->text : std::string()}});
    } else {
        SwitchButtons(false);
        ShowConnection(disconnectedSprite, TextIds::FailedToConnect);
        OpenPopup(PopupNames::MultiplayerErrorPopup);
    }
    // Forgets a private join, so that a later loss of connection is shown as one and not as a
    // private room error.
    buttonPressed = ButtonPressed::Join;
}

// Popups

MultiplayerErrorPopup::MultiplayerErrorPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
}

// Shows fixed texts, as ShowError passes this popup no details of the failure.
void MultiplayerErrorPopup::Start() {
    GenericPopup::Start();
    if (title)
        title->text = Text(TextIds::ConnectionErrorTitle);
    if (body)
        body->text = Text(TextIds::ConnectionErrorBody);
}

PrivateRoomErrorPopup::PrivateRoomErrorPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
}

void PrivateRoomErrorPopup::Start() {
    GenericPopup::Start();
    if (title)
        title->text = Text(TextIds::NotConnectingPrivateRoom);
    // Missing metadata gives an empty body rather than an error.
    if (body)
        body->text = GetMetadata<std::string>("body").value_or("");
    if (roomName)
        roomName->text = services::PlainText(GetMetadata<std::string>("roomName").value_or(""), 96);
}

} // namespace fc
