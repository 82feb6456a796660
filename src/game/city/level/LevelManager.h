#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

#include <memory>
#include <vector>

namespace fc {

class AmbientSounds;
class AmbientSoundSource;
class AssetsLoaderManager;
class CameraInput;
class CameraManager;
class Car;
class CleannesManager;
class CounterClass;
class DamageManager;
class DynamicObjectsManager;
class FuelManager;
class GameStatusTracker;
class InGameInterface;
class IntersectionManager;
class IUserInput;
class LevelQualityManager;
class LightingScenarioSwitcher;
class MissionManager;
class MaterialsManager;
class MultiplayerLevelManager;
class PathManager;
class RainManager;
class ReflectionManager;
class RoadsManager;
class SettingsManager;
class SoundLoaderManager;
class TrafficBycicleManager;
class TrafficManager;
class TrafficPeopleManager;
class Waypoint;
struct CameraInputProperties;
struct CarDoor;
struct InputProperties;
struct InterfaceReadings;

/// A steady turn of the camera in place of the player's gesture.
FC_ENUM(MoveDirection, None, Up, Down, Left, Right);

/// The driver of a city scene. It builds the level's systems (LevelSetUp.cpp), pushes them on in a fixed order
/// (LevelLoop.cpp) and carries out what the HUD, the popups and the car ask of the level (LevelCommands.cpp).
class LevelManager : public Component {
public:
    LevelManager();
    ~LevelManager() override;

    /// Null outside a city, and in one until the level has started.
    static LevelManager* Instance();
    /// The scene object that carries the room's network view.
    static constexpr const char* kRoomViewName = "PhotonView";
    /// A client is on board and being driven; never true in a level without rides.
    bool InMission() const;
    /// The car was towed to a station there: the ride's route starts again from it.
    void UpdatePathSpecialBuildings(Waypoint* waypoint);
    void ResetPath();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Saves the play time and the car's consumables, and stops time a moment later so that a popup can start.
    void GamePause();
    /// In screenshot mode time runs again but the car stays frozen.
    void GameResume();
    bool IsPaused() const { return isPaused; }
    /// Time stands still until the next resume.
    void StopTime();
    void SaveGameTime();
    /// The play time and the car's fuel, damage and dirt, as pausing and leaving save them.
    void SaveDrive();

    /// Builds the input scheme that the settings name.
    void UpdateInput();
    void InitializeControl() { UpdateInput(); }
    void CarHit();
    void DisableInput();
    void EnableInput();
    void ChangeCamera();
    /// Puts the camera back behind the car.
    void ResetCamera();
    /// From 1.
    int GetCameraNumber() const;
    /// On the framing overlay of screenshot mode, if it is up.
    void SetCameraNumberOnScreenshot(int nr);
    /// Puts the car on the nearest free respawn point of its tile.
    void Respawn();
    const std::vector<CarDoor>& GetCarDoors() const;
    /// What the driver asks of the car in this frame; null before the level has started.
    const InputProperties* CurrentInput() const { return inputProperties; }

    /// Counts a finished ride. After enough of them, or `now`, the hour moves on; at night and `now` behind a popup.
    void SwitchLightmap(bool now);
    /// Moves on to the next hour.
    void ChangeLightmap();
    /// The lighting of the hour has loaded: lets the screen transition end, then sets shadows, fog, lamps and sky.
    void SceneLoaded();
    /// Every street lamp, and the service stations' lights.
    void SwitchLightsOnLampost(bool on, bool haloRemain);

    /// Screenshot mode lasts from the first of these until ShowInterface.
    void StartTakingPicture();
    /// Hides the HUD and puts up the screenshot overlays.
    void DeActivateGarageCameraScreenshot();
    void ShowInterface();

    /// Before the player leaves the level.
    void PauseSpecialSounds();

    void ShowRespawnInterstitial();
    /// The title screen shows an interstitial when the player comes back to it.
    static void ShowExitInterstitial();
    void ShowMissionCompleteInterstitial();

    // Set by the scene.

    /// Its children are the poses at which the car may start.
    Ref<GameObject> startPositions;
    /// The children of these two carry the street lamps. The second is optional.
    Ref<GameObject> roadsHolder, additionalReadElements;
    /// The city's fixed sound emitters.
    std::vector<Ref<AmbientSoundSource>> ambientSourceSounds;
    MoveDirection moveDirection = MoveDirection::None;
    /// Degrees a second.
    float moveSpeed = 50;

    // Made by the level.

    Ref<Car> playerCar;
    Ref<CameraManager> cameraManager;
    Ref<RoadsManager> roadsManager;
    Ref<PathManager> pathManager;
    /// The car lists each street prop that it knocks over here.
    Ref<DynamicObjectsManager> dynamicObjectsManager;
    Ref<LevelQualityManager> levelQualityManager;
    Ref<MaterialsManager> materialsManager;
    /// None in a scene without lighting scenarios.
    Ref<LightingScenarioSwitcher> lightingScenarioSwitcher;
    /// None in a multiplayer level.
    Ref<TrafficManager> trafficManager;
    Ref<TrafficBycicleManager> trafficBycicleManager;
    Ref<TrafficPeopleManager> trafficPeopleManager;
    /// In a career level only.
    Ref<MissionManager> missionManager;
    Ref<FuelManager> fuelManager;
    Ref<DamageManager> damageManager;
    Ref<CleannesManager> cleannesManager;
    /// In a multiplayer level only.
    Ref<MultiplayerLevelManager> multiplayerLevelManager;
    /// In screenshot mode only.
    Ref<GameObject> MakeScreenshotInterface, ShareScreenshotInterface;
    bool isRaining = false;
    /// Once this is cleared only the play time goes on.
    bool runUpdates = true;

private:
    static GameStatusTracker& GameStatus();
    static SettingsManager& Settings();
    static SoundLoaderManager& SoundLoader();
    static AssetsLoaderManager& AssetsLoader();

    void LoadPlayerCar();
    void LoadInterface();
    void LoadCameras();
    void LoadRoads();
    void LoadRouteModel();
    void LoadRadio();
    void LoadGameTypeParts();
    void LoadConsumablesWatchers();
    void LoadLighting();
    void LoadLevelQuality();
    void MakeItRain(bool canRain);
    /// Makes the spawner the first time, and retunes it to the hour later.
    void LoadTraffic();
    void LoadBycicleTraffic();
    /// Makes the pedestrian spawner the first time, and retunes it to the hour later.
    void LoadPeopleTraffic();
    void AddAmbientSounds();
    void UpdateAmbientSoundSource();
    void SendLevelEnteredEvent() const;
    CounterClass& AddTimer();

    bool IsRunning() const;
    InterfaceReadings ReadInterface() const;
    void UpdateTiles();
    Vec2 CameraRotation() const;

    void TriggerInterfaceAnimation(std::string_view trigger);
    /// Waits for the show animation of a HUD that the level made itself.
    void AnimatorManager_onDoneAnimation(std::string_view state);

    Ref<InGameInterface> inGameInterface;
    Ref<IntersectionManager> intersectionManager;
    Ref<CounterClass> roadsManagerTimer;
    Ref<CounterClass> trafficManagerTimer, trafficBycicleManagerTimer;
    Ref<CounterClass> trafficPeopleManagerTimer;
    Ref<ReflectionManager> reflectionManager;
    /// Only while it rains.
    Ref<RainManager> rainManager;
    Ref<AmbientSounds> ambientSoundsManager;

    std::unique_ptr<IUserInput> userInput;
    std::unique_ptr<CameraInput> cameraInput;
    /// The records of this frame, which belong to the two above.
    InputProperties* inputProperties = nullptr;
    const CameraInputProperties* cameraInputProperties = nullptr;

    /// As the settings had them when the level started.
    QualityLevel currentQualityLevel = QualityLevel::Low;
    bool sliderPedals = false;

    /// The player's play time over all levels, in seconds.
    double realGameTime = 0;
    int missionsInThisSetup = 0;
    bool isPaused = false;
    bool doNotResume = false;
    bool isInteriorCamera = false;
};

} // namespace fc
