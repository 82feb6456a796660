#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/GameEnums.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/text/TextIds.h"

namespace fc {

namespace ui {
class Image;
class InputField;
class Text;
} // namespace ui

namespace services {
struct RoomInfo;
enum class DisconnectCause;
enum class RoomRequest;
enum class Refusal;
} // namespace services

/// One row of the lobby's room list.
class RaceRoom : public Component {
public:
    void Initialize(const std::string& roomName, const std::string& player, GameCities city, int currentPlayers,
                    int maxPlayers);
    void ModifyRoomProperties(int currentPlayers, int maxPlayers);
    const std::string& GetRoomName() const { return roomName; }

    Ref<ui::Text> playerName, cityName, playerCounts;

private:
    std::string roomName;
};

FC_ENUM(ButtonPressed, Join, JoinRandom, JoinPrivate, CreateRoom, CreatePrivate);

/// The lobby: connects to the room server, lists the open public rooms of the cities that the player owns, and enters a
/// room in one of five ways. A joined room's city then loads with the driving HUD.
class MultiplayerInterface : public GenericInterfaceController {
public:
    MultiplayerInterface();

    void PerformClickActions(GameObject& button, int id) override;
    void Start() override;
    void OnDestroy() override;

    /// The name of a room that this player creates: "<name>_Room", then "_Room_1" and on after failures.
    std::string RoomName() const;

    Ref<ui::Text> connectionText;
    Ref<ui::Image> connectionImage;
    ui::Sprite connectingSprite, connectedSprite, disconnectedSprite;
    Ref<ui::InputField> playerNameText, roomNameText;
    std::vector<Ref<GameObject>> buttons;
    /// The template of a row of the room list, which holds a `RaceRoom` and a button "Join".
    std::string roomElement = "Multiplayer/RoomElement";
    Ref<ui::Text> yourNameTitleText, yourNameText, createRoomPrivateText, joinRandomText, createPrivateText,
        joinPrivateTitleText, joinPrivateText;
    Ref<GameObject> joinPrivateButton;
    /// The parent of the rows.
    Ref<GameObject> roomHolder;
    /// Says so while the lobby lists no room.
    Ref<GameObject> noRoomsText;
    /// Says why the room buttons stay off while the car that would drive is out on a shift.
    Ref<GameObject> carOnShiftText;

protected:
    void MakeActions() override;
    void PopupWasClosed(const std::string& name) override;
    void BackButtonPresssed() override;

private:
    void ConnectToPhoton();
    void ConnectedToMaster();
    void Disconnected(services::DisconnectCause cause);
    void RoomListUpdate(const std::vector<services::RoomInfo>& rooms);
    void Refused(services::RoomRequest request, services::Refusal reason);
    void JoinedRoom();

    void StartAction(ButtonPressed action, std::string roomName);
    void RunAction();
    void PublishPlayerData();
    void CreateRoom(bool fallback);
    void JoinRandom();
    void ShowErrorAfterLoading();
    void ShowError();
    void SwitchButtons(bool on);
    void EvaluateJoinPrivate();
    void ShowWhetherListIsEmpty();
    void ShowConnection(const ui::Sprite& sprite, TextIds text);
    /// The labels' texts in the current language.
    void FillTexts();

    ButtonPressed buttonPressed = ButtonPressed::Join;
    TextIds connectionState = TextIds::Connecting;
    std::string roomNameSelected;
    bool isVisible = true;
    int nrOffails = 0;
    std::vector<GameCities> citiesUnlock;
    GameCities selectedCity = GameCities::Miami;
    std::string errorMessage;
    std::vector<Ref<RaceRoom>> existingRooms;
    /// From the loading screen's coming up until a room is joined or the error is shown.
    bool actionUnderWay = false;
};

/// The connection failed or was lost.
class MultiplayerErrorPopup : public GenericPopup {
public:
    MultiplayerErrorPopup();
    void Start() override;
    Ref<ui::Text> title, body;
};

/// A private room could not be joined.
class PrivateRoomErrorPopup : public GenericPopup {
public:
    PrivateRoomErrorPopup();
    void Start() override;
    Ref<ui::Text> title, body, roomName;
};

} // namespace fc
