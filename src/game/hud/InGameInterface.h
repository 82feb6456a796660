#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/career/SocialStatus.h"
#include "game/city/routes/MapMarkers.h"
#include "game/core/GameEnums.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/hud/MessageQueue.h"
#include "game/hud/MoneyCounter.h"
#include "game/vehicle/view/BlinkingType.h"
#include "game/vehicle/view/NeedleProperties.h"

#include <span>

namespace fc {

class AccelerationScript;
class ChatManager;
class MinimapReferences;
class MyButton;
class Needle;
class PedalScript;
namespace ui {
class Image;
class InputField;
class Text;
} // namespace ui

/// The dial pictures of one kind of car.
struct IndicatorsGraphics {
    ui::Sprite gpsBG, tachometerABG, tachometerBBG, tachometerANeedle, statusIndicatorNeedle;
};

/// What the level pushes into the HUD every frame; fill it by field name, since many fields share a type. Speeds are
/// whole km/h; fuel, damage, dirt and the pedals are fractions from 0 to 1.
struct InterfaceReadings {
    int rpm = 0;
    int gear = 0; ///< Not shown.
    int velocity = 0;
    bool engineOn = false;
    bool driveMode = true; ///< True for forward.
    bool sportMode = false;
    int lightsState = 0;
    int wipersState = 0;
    bool handbrakeOn = false;
    bool seatbelt = false;
    bool hazardLights = false;
    bool flash = false;
    bool horn = false;
    bool leftLight = false;
    bool rightLight = false;
    bool cruiseControl = false;
    float fuel = 1;
    float instantConsumption = 0; ///< Not shown.
    float damage = 0;
    float clean = 0;
    /// In pin units.
    Vec2 playerPoz{};
    /// Yaw in degrees.
    float playerRotation = 0;
    float acceleration = 0;
    float brake = 0;
};

/// The driving HUD: gauges, warning lights, the switches that mirror the car's, the on-screen controls of each input
/// layout, the minimap, the message box, the mission panel and the buttons of the screenshot overlays.
///
/// The level loads it, calls `Initialize` once and then `UpdateInterface` every frame; it never reads the car.
/// Gauges and controls are in InGameGauges.cpp and InGameControls.cpp, the message box in InGameMessages.cpp, the
/// minimap and mission panel in InGameMinimap.cpp, the screenshot buttons in InGameScreenshot.cpp.
class InGameInterface final : public GenericInterfaceController {
public:
    // Notices and blinkers, raised by anyone; nothing happens while no HUD exists.

    static inline Event<const std::string&, MessageInfoType> onShowMessage;
    static inline Event<BlinkingType, bool> onAnimateBlinker;
    static void TriggerShowMessageEvent(const std::string& msg, MessageInfoType type) {
        onShowMessage.Raise(msg, type);
    }
    static void TriggerAnimateBlinkerEvent(BlinkingType type, bool val) { onAnimateBlinker.Raise(type, val); }

    InGameInterface();

    // Called by the level

    void Initialize(int maxRPM);
    void UpdateInterface(const InterfaceReadings& readings);
    /// Shows the controls of the layout and chooses the pedal pair.
    void UpdateInput(InputOptions input, bool sliderPedals);
    PedalScript* GetAccelerationScript() const;
    PedalScript* GetBrakeScript() const;
    AccelerationScript* GetDriveModeScript() const;
    /// Shows the number plus one.
    void SetCameraNumber(int number);
    void LevelComplete();

    void InitializeMinimap(std::span<const Vec2> carWashes, std::span<const Vec2> gasStations,
                           std::span<const Vec2> carServices, Color playerColor);
    void PathTargetChanged(PathTargets currentPathTarget, Vec2 targetPoint, std::span<const Vec2> path,
                           SocialStatus socialStatus);
    void RefreshMultiplayerList(std::span<const MultiplayerPlayer> minimapPlayers);
    void UpdateMultiplayerPosition(std::span<const MultiplayerPlayer> otherPlayers);

    // Called by the ride controller

    void EnableMissionUI(bool enable);
    void SetHappinessLevel(int level);
    void UpdateTime(const std::string& time);
    /// Seconds left; the last twenty are red.
    void UpdateTimeTextColor(float time);
    void OnTileChangeUpdate(std::span<const Vec2> path, float prize);
    void UpdateUberMissions(std::span<const Client> uberDestinations);
    void ShowClientCall();
    void HideClientCall();

    /// Shows the head of the queue, unless the call box is up.
    void ShowMessage();
    const MessageQueue& Messages() const { return messageList; }

    /// Resumes the game and opens what waits: a first-run popup, or the next notice. The level calls it when the
    /// show animation of a HUD that it made itself has ended.
    void MakeActions() override;
    void Update() override;
    void PopupIsActive(GenericPopup& popupScript) override;

    // Set by the template. Names follow the objects they stand for.

    // Gauges
    NeedleProperties rpmNeedleProperties, fuelNeedleProperties, damageNeedleProperties, cleanNeedleProperties;
    /// The tachometer's face for fuel cars, which gets the labels and ticks; the fixed face of electric cars.
    Ref<GameObject> numberHolder, numberHolderElectric;
    /// One label, about the dial's centre at the angle of 0 rpm, with a text child "RPMNumber"; one minor tick.
    Template numberTemplate, lineTemplate;
    Ref<ui::Text> speedText, metricText, damageText, cleanText;
    Ref<GameObject> warningLightFuel, warningLightDamage;
    Ref<ui::Image> gpsBG, tachometerABG, tachometerBBG, tachometerANeedle, statusFuelIndicatorNeedle,
        statusDamageIndicatorNeedle, statusCleanIndicatorNeedle;
    IndicatorsGraphics normalCarIndicators, electricCarIndicators;

    // Switches
    Ref<MyButton> wipersButton, sportModeButton, handbrakeButton, seatbeltButton, hazardLightsButton, flashButton,
        hornButton, leftLightButton, rightLightButton, cruiseButton, startEngineButton;
    Ref<ui::Image> lightsImage;
    /// By light state.
    std::vector<ui::Sprite> lightsSprites;

    // Driving controls
    Ref<GameObject> leftAccButtons, rightAccButtons, leftArrowsButtons, rightArrowsButtons, leftSteeringWheelButton,
        rightSteeringWheelButton;
    /// Each inside the holder that is shown or hidden.
    Ref<PedalScript> accelerationPedalLeft, brakePedalLeft, accelerationPedalRight, brakePedalRight;
    /// Squeezed as the pedals go down.
    std::vector<Ref<GameObject>> accelerationButtons, brakeButtons;
    Ref<AccelerationScript> leverSliderScript;
    Ref<GameObject> lever, driveLine, reverseLine;

    Ref<ui::Text> cameraNumberText, moneyAmount, adShowingInText;
    /// Dials that the cockpit has on its own dashboard: hidden while the interior camera shows that.
    std::vector<Ref<GameObject>> hiddenInCockpit;

    // Message box
    Ref<GameObject> messageBox, moneySymbol;
    Ref<ui::Text> messageText;
    Ref<ui::Image> messageImage;
    struct MessageSprites {
        MessageInfoType type;
        ui::Sprite sprite;
    };
    std::vector<MessageSprites> messageSprites;
    /// How far above its place the box waits, in canvas units.
    float messageBoxLift = 320;

    // Minimap and mission panel
    Ref<MinimapReferences> minimap;
    Ref<ui::Text> fareValue, timeValue, fareText, timeText, moodText;
    Ref<ui::Image> face;
    /// By HappinessLevel.
    std::vector<ui::Sprite> allFaces;
    Color textValueNormalColor{120 / 255.0f, 243 / 255.0f, 69 / 255.0f, 1};
    /// Shown only while more than one client has called.
    std::vector<Ref<GameObject>> indicators;
    Ref<GameObject> clientCall;
    Ref<ui::Text> clientMessage, clientMessageAccept, clientMessageReject;

    // Chat and room sharing, shown in a multiplayer level only.
    Ref<GameObject> chatHolder, chatButton, shareRoomButton;
    Ref<ui::InputField> inputFieldChat;
    Ref<ui::Text> chatText, inGameChatText, shareRoomText, shareRoomNameText;
    Ref<ChatManager> chatManager;

protected:
    void OnCreate() override;
    void ListenForMiddleTransitionReachedEvent() override {}
    void AllWasLoaded() override;
    void PopupWasClosed(const std::string& name) override;
    void TapButtonSound() override {}
    void OnDestroy() override;

private:
    /// The words that the HUD sets itself, again whenever the language changes.
    void RefreshTexts();

    // Gauges and switches
    void SwitchIndicatorsGraphics(bool electric);
    void SetupSpeedometer();
    void UpdateGauges(const InterfaceReadings& readings);
    void UpdateSwitches(const InterfaceReadings& readings);
    void UpdateLever(bool driveModeNow);
    void UpdateMoney();
    void StartAdNotice(float seconds);
    Routine CountDownToAd(float seconds);
    void AnimateBlinker(BlinkingType type, bool val);

    // Popups over the HUD
    void OpenPopupAndPause(PopupNames popup);
    void ShowFirstRunPopup();

    // Message box
    void AddMessage(const std::string& msg, MessageInfoType type);
    Routine HideBoxMessage();
    void MoveBox(GameObject& box, Vec3 to, bool showing);

    // Minimap
    void UpdateMinimap(Vec2 playerPoz, float playerRotation);
    void SetZoomLevel(int changeDirection);
    void KeepUpright(GameObject& pin);
    GameObject* AddPin(const Template& pin, Vec2 position);
    void ClearMissionList();

    // Screenshots
    void TakeScreenshot();
    Routine LoadPicture(std::string path);
    void ReturnToFraming();

    Ref<Needle> revNeedle, fuelNeedle, damageNeedle, cleanNeedle;
    bool initialized = false;
    int maxRPM = 0;
    bool isElectricCar = false;
    int carSpeed = 0;

    // The switches as last shown.
    int lightsState = 0, wipersState = 0;
    bool sportMode = false, handbrakeOn = false, seatbelt = false, hazardLights = false, flash = false, horn = false,
         leftLight = false, rightLight = false, cruiseControl = false, driveMode = false;
    bool fuelWarningOn = false, damageWarningOn = false;
    bool cruiseUsable = true, engineButtonUsable = true;

    Ref<PedalScript> accelerationPedal, brakePedal;
    /// The lever's value for the car's drive mode; nothing moves it there but the player.
    bool updateLever = false;
    float targetPosition = 0;

    MoneyCounter money;
    RoutineHandle adNotice;
    /// The popups open over the HUD; the game goes on when the last has closed.
    std::vector<Ref<GenericPopup>> openPopups;

    MessageQueue messageList;
    bool boxMessageActive = false;
    Vec3 messageBoxFinalPosition{}, messageBoxInitialPosition{};
    RoutineHandle hideBoxMessage;
    bool clientCallIsActive = false;
    int happinessLevel = 0;

    static constexpr float mapZoomLevel[] = {0.5f, 1, 2};
    int currentZoomLevel = 0;
    std::vector<Ref<GameObject>> rotatingMapObjects;
    std::vector<Ref<GameObject>> uberMissionList;
    std::vector<Ref<GameObject>> multiplayerPlayers;

    std::string filename, path;
    int screenshotIndex = 0;
    /// The notice in the message box.
    MessageInfos shownNotice;

    void InitializeChat();
    void ShowChat(bool open);
};

} // namespace fc
