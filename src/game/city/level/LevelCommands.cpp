/*
 * Carries out the commands given to a level from outside its frame loop: pausing, switching
 * cameras, respawning, moving on to the next hour and taking pictures. Many only forward to one
 * system, but pausing, the camera and the hour touch several and depend on the order of their
 * steps. `isPaused` and `doNotResume` link pausing with picture taking, and `missionsInThisSetup`
 * links the rides with the hour. Traffic, missions and the rain may be absent and are tested for,
 * while the car, the cameras and the input must exist.
 */
#include "game/city/level/LevelManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/career/MissionManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/level/RespawnPoints.h"
#include "game/city/level/TrafficMix.h"
#include "game/city/lighting/LightingScenarioSwitcher.h"
#include "game/city/lighting/MaterialsManager.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/sound/AmbientSounds.h"
#include "game/city/weather/RainManager.h"
#include "game/city/weather/ReflectionManager.h"

#include "game/core/screens/AnimatorManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/hud/InGameInterface.h"
#include "game/hud/MakeScreenshot.h"
#include "game/menus/TitleScreenInterface.h"
#include "game/outreach/AdsManager.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/input/IUserInput.h"

namespace fc {
namespace {

// `GamePause` schedules under this name and `GameResume` cancels by it, so both must use the same
// one.
constexpr std::string_view kStopTimeCall = "StopTime";
constexpr float kStopTimeDelaySeconds = 0.05f;
constexpr float kInteriorVolumeShare = 0.5f;
/// The rides that fit into each TimeOfDay; the next one ends it.
constexpr int kMissionsPerHour[] = {4, 2, 3};

} // namespace

bool LevelManager::InMission() const {
    return missionManager && missionManager->InMission();
}

void LevelManager::UpdatePathSpecialBuildings(Waypoint* waypoint) {
    if (missionManager)
        missionManager->UpdatePathSpecialBuildings(waypoint);
}

void LevelManager::ResetPath() {
    if (missionManager)
        missionManager->ResetPath();
}

void LevelManager::GamePause() {
    isPaused = true;
    SaveGameTime();
    // The clock stops 0.05 s later, but `isPaused` is set at once, so `Update` already tells the
    // car about the pause in the frames between.
    Invoke(kStopTimeCall, kStopTimeDelaySeconds, [this] { StopTime(); });
    CarDealer::SaveCarConsumables(CarDealer::ActiveCarName(), playerCar->GetCurrentFuelPercentage(),
                                  playerCar->GetDamage(), playerCar->GetCurrentCleannessPercentage());
}

void LevelManager::StopTime() {
    Time::SetScale(0);
}

void LevelManager::GameResume() {
    // A stop still on its way would freeze the game that has just resumed.
    CancelInvoke(kStopTimeCall);
    Time::SetScale(1);
    // While a picture is being taken the clock runs again, but the car is frozen and `isPaused`
    // stays true. `ShowInterface` is what ends this state.
    if (doNotResume) {
        playerCar->FreezeCar(true);
        return;
    }
    isPaused = false;
    playerCar->StartResumingCar();
}

void LevelManager::SaveGameTime() {
    // The time is handed over before the save, or the save would lack the play time since the last
    // one.
    GameStatus().SetRealGameTime(realGameTime);
    GameStatus().SaveGameStatus(false);
}

void LevelManager::CarHit() {
    userInput->DisableCruiseControl();
}

void LevelManager::DisableInput() {
    userInput->DisableInput();
}

void LevelManager::EnableInput() {
    userInput->EnableInput();
}

void LevelManager::ResetCamera() {
    // The `true` takes the place of the double tap that `LateUpdate` passes here, so the reset
    // happens without one.
    cameraManager->ResetCameraPosition(true, playerCar->GetDriveMode());
}

void LevelManager::ChangeCamera() {
    // The switch comes first because everything below reads the new camera. Traffic, cyclists and
    // people are given a pointer to the active camera's transform, so each needs the new one at
    // every switch or it would go on following the camera just left.
    cameraManager->NextCamera();
    isInteriorCamera = cameraManager->IsInteriorCamera();
    if (trafficManager)
        trafficManager->UpdateCameraTransform(&cameraManager->GetActiveCameraTransform());
    if (trafficBycicleManager)
        trafficBycicleManager->UpdateCameraTransform(&cameraManager->GetActiveCameraTransform());
    if (trafficPeopleManager)
        trafficPeopleManager->UpdateCameraTransform(&cameraManager->GetActiveCameraTransform());
    playerCar->ActivateInterior(isInteriorCamera);
    if (inGameInterface)
        inGameInterface->SetCameraNumber(cameraManager->GetCameraNumber());
    playerCar->SwitchEngineSounds(isInteriorCamera);
    SoundLoaderManager& sound = SoundLoader();
    sound.SetSoundVolumeInGame(isInteriorCamera ? sound.GetMusicVolume() * kInteriorVolumeShare
                                                : Settings().SoundVolume());
}

int LevelManager::GetCameraNumber() const {
    // One more than the camera manager's own number, which `ChangeCamera` passes to the interface
    // unchanged.
    return cameraManager->GetCameraNumber() + 1;
}

void LevelManager::SetCameraNumberOnScreenshot(int nr) {
    // The overlay exists only between `DeActivateGarageCameraScreenshot` and `ShowInterface`;
    // outside that time the number is dropped.
    if (auto* overlay = MakeScreenshotInterface ? MakeScreenshotInterface->GetComponent<MakeScreenshot>() : nullptr)
        overlay->SetCameraNumberText(nr);
}

void LevelManager::Respawn() {
    const WaypointTile* tile = roadsManager->currentTile;
    // With no current tile, or no respawn point found for it, the car stays where it is.
    if (const GameObject* point = tile ? FindRespawnPoint(tile->Owner(), playerCar->GetCarPosition()) : nullptr)
        playerCar->Respawn(point->Position(), point->Rotation());
}

const std::vector<CarDoor>& LevelManager::GetCarDoors() const {
    return playerCar->GetCarDoors();
}

// Counts a ride and moves the hour on when its share is used up; `now` skips the count. Where the
// limit is 4, calls one to four return early and the fifth goes on, as 5 is over 4. Multiplayer
// neither counts nor changes the hour.
void LevelManager::SwitchLightmap(bool now) {
    const GameStatusTracker& status = GameStatus();
    if (status.gameType == GameType::Multiplayer)
        return;
    ++missionsInThisSetup;
    // The table is indexed by the time of day, so it needs a number for each value of that enum.
    if (!now && missionsInThisSetup <= kMissionsPerHour[ToInt(status.timeOfDay)])
        return;
    // A forced change and the end of the night go through the popup, the others happen directly.
    // The count is not reset here but in `ChangeLightmap`, so until the hour really changes every
    // further call passes the limit again.
    if (now || status.timeOfDay == TimeOfDay::Night)
        AssetsLoader().Load(EnumName(PopupNames::LightMapSwitchPopup), inGameInterface.Get());
    else
        ChangeLightmap();
}

void LevelManager::ChangeLightmap() {
    // Without lighting scenarios the hour stays as it is, and so does all that goes with it.
    if (!lightingScenarioSwitcher)
        return;
    missionsInThisSetup = 0;
    GameStatusTracker& status = GameStatus();
    // The switcher decides which hour comes next. It is stored before the rest, because the
    // lights, materials, sounds and spawners below are all set from `status.timeOfDay`.
    status.timeOfDay = static_cast<TimeOfDay>(lightingScenarioSwitcher->SwitchLightmap());
    if (trafficManager)
        trafficManager->UpdateCarLights(
            TrafficMix::For(status.CurrentCity(), status.timeOfDay, isRaining, currentQualityLevel)
                .headlightsAfterChange);
    materialsManager->SetMaterials(status.CurrentCity(), status.timeOfDay);
    // The weather is settled before `isRaining` is passed on to traffic, people and sounds.
    MakeItRain(false);
    // A change to Night leaves the rain manager in place. For the other hours it is destroyed and
    // the pointer cleared, since `Update` calls the manager for as long as the pointer is set.
    if (status.timeOfDay != TimeOfDay::Night) {
        if (rainManager)
            rainManager->DestroyRain();
        rainManager = nullptr;
        reflectionManager->WeatherChanged(false);
    }
    // The vehicles placed from now on come out dry.
    if (trafficManager)
        trafficManager->SetRaining(isRaining);
    if (trafficPeopleManager)
        trafficPeopleManager->UpdatePeopleUmbrella(isRaining);
    ambientSoundsManager->UpdateSounds(status.timeOfDay, isRaining);
    UpdateAmbientSoundSource();
    playerCar->SetPropertiesOnCar(status.CurrentCity(), status.timeOfDay);
    // The spawners that exist are retuned to the new hour.
    if (trafficManager)
        LoadTraffic();
    if (trafficPeopleManager)
        LoadPeopleTraffic();
    if (trafficBycicleManager)
        LoadBycicleTraffic();
}

void LevelManager::StartTakingPicture() {
    doNotResume = true;
    DeActivateGarageCameraScreenshot();
}

void LevelManager::DeActivateGarageCameraScreenshot() {
    TriggerInterfaceAnimation(AnimatorManager::kHideTrigger);
    // The interface must exist here: it is the parent of both overlays.
    GameObject& hud = inGameInterface->Owner();
    MakeScreenshotInterface = Instantiate("Interfaces/MakeScreenshot", &hud);
    ShareScreenshotInterface = Instantiate("Interfaces/ShareScreenshot", &hud);
    ShareScreenshotInterface->SetActive(false);
}

void LevelManager::ShowInterface() {
    TriggerInterfaceAnimation(AnimatorManager::kShowTrigger);
    Destroy(MakeScreenshotInterface);
    Destroy(ShareScreenshotInterface);
    // The flag has to fall before the call, or `GameResume` would freeze the car and return with
    // the game still paused.
    doNotResume = false;
    GameResume();
}

void LevelManager::ShowExitInterstitial() {
    // Shows nothing yet; it only leaves a flag for the title screen.
    TitleScreenInterface::SetShowInterstitial(true);
}

void LevelManager::PauseSpecialSounds() {
    if (ambientSoundsManager)
        ambientSoundsManager->PauseSounds();
}

void LevelManager::ShowRespawnInterstitial() {
    AdsManager::ShowInterstitial();
}

void LevelManager::ShowMissionCompleteInterstitial() {
    AdsManager::ShowMissionInterstitial();
}

} // namespace fc
