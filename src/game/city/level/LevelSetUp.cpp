/*
 * Builds a city level around one player car and takes it down again. Start runs the loaders in a
 * fixed order, because later ones read what earlier ones made: the car supplies the HUD, input and
 * cameras, the active camera feeds the prop and traffic systems, and the route model feeds the
 * minimap and the parts of the game type. City, hour and game type come from the shared
 * GameStatusTracker. The traffic loaders also serve later calls, when they only hand new shares to
 * spawners that already exist.
 */
#include "game/city/level/LevelManager.h"
#include "game/multiplayer/MultiplayerLevelManager.h"
#include "game/multiplayer/PhotonWrapper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "game/career/MissionManager.h"
#include "game/career/consumables/CleannesManager.h"
#include "game/career/consumables/DamageManager.h"
#include "game/career/consumables/FuelManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/city/level/TrafficMix.h"
#include "game/city/props/DynamicObjectsManager.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/routes/PathManager.h"
#include "game/city/signals/IntersectionManager.h"
#include "game/city/sound/AmbientSoundSource.h"
#include "game/city/sound/AmbientSounds.h"
#include "game/city/sound/RadioManager.h"
#include "game/city/weather/RainManager.h"
#include "game/city/weather/ReflectionManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/CounterClass.h"
#include "game/hud/InGameInterface.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/PlayModels.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/cameras/ActiveView.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/input/CameraInput.h"
#include "game/vehicle/input/IUserInput.h"

namespace fc {
namespace {

// The period shared by the timers of the roads, cars, pedestrians and bicycles.
constexpr float kTimerSeconds = 1;
constexpr float kStartupInterstitialSeconds = 1;
constexpr float kChanceOfRainAtNight = 0.5f;

// The slot behind Instance. Start fills it and OnDestroy empties it.
Ref<LevelManager>& CurrentLevel() {
    return Global<Ref<LevelManager>>();
}

} // namespace

LevelManager::LevelManager() = default;
// Defined here, where IUserInput and CameraInput are complete types. The header only declares
// them, and a unique_ptr cannot delete an incomplete type.
LevelManager::~LevelManager() = default;

LevelManager* LevelManager::Instance() {
    return CurrentLevel();
}

// Like the three accessors below, this goes through GameManager::Instance() without a check, so
// the GameManager has to exist before the level starts.
GameStatusTracker& LevelManager::GameStatus() {
    return GameManager::Instance()->GameStatus();
}

SettingsManager& LevelManager::Settings() {
    return GameManager::Instance()->SettingsManager();
}

SoundLoaderManager& LevelManager::SoundLoader() {
    return GameManager::Instance()->SoundLoader();
}

AssetsLoaderManager& LevelManager::AssetsLoader() {
    return GameManager::Instance()->AssetsLoader();
}

void LevelManager::Start() {
    // The first level to start keeps the slot. Another one started meanwhile runs without being
    // reachable through Instance.
    if (!CurrentLevel())
        CurrentLevel() = this;
    FirebaseSessionInformation::Current().Screen = "in_game_screen";
    FirebaseSessionInformation::Current().LoadingLevel = false;
    // Read ahead of the loaders: the rain and the traffic mix depend on the quality, and
    // UpdateInput on the pedal choice.
    currentQualityLevel = Settings().QualityLevel();
    sliderPedals = Settings().SliderPedals();
    // Made early but initialized only after LoadRoads, since it needs the RoadsManager. MakeItRain
    // uses it after that.
    reflectionManager = GameObject::Create("ReflectionManager").AddComponent<ReflectionManager>();
    LoadRadio();
    SoundLoader().FadeOutLoop();

    // In multiplayer the room decides city and hour. They are stored before anything is loaded, so
    // that the car, traffic and sounds below read the room's values and not the player's own.
    if (GameStatus().gameType == GameType::Multiplayer) {
        GameStatus().SetCurrentCity(PhotonWrapper::GetCurrentCity());
        GameStatus().timeOfDay = PhotonWrapper::GetCurrentHour();
    }
    LoadLighting();
    // The HUD needs the car's top RPM, the input scheme is set on the car, and the cameras take
    // their mounting points from it, so it comes before these three.
    LoadPlayerCar();
    realGameTime = GameStatus().RealGameTime();
    // Comes before UpdateInput, which looks up the pedal and drive mode scripts in the HUD.
    LoadInterface();
    UpdateInput();
    LoadCameras();
    LoadRoads();
    dynamicObjectsManager =
        Owner().AddComponent<DynamicObjectsManager>().Initialize(cameraManager->GetActiveCameraTransform());
    reflectionManager->Initialize(*roadsManager);
    // Needs the car, the cameras and the reflections, and must precede the traffic and ambient
    // sounds, which read isRaining.
    MakeItRain(true);
    // In multiplayer the three spawners and their timers stay null, so code that uses them has to
    // check.
    if (GameStatus().gameType != GameType::Multiplayer) {
        LoadTraffic();
        LoadPeopleTraffic();
        LoadBycicleTraffic();
    }
    LoadLevelQuality();
    // Must precede LoadGameTypeParts, which dereferences pathManager.
    LoadRouteModel();
    LoadGameTypeParts();
    AddAmbientSounds();
    UpdateAmbientSoundSource();
    LoadConsumablesWatchers();

    AdsManager::ShowInterstitialDelayed(kStartupInterstitialSeconds);
    SendLevelEnteredEvent();
}

void LevelManager::OnDestroy() {
    CancelInvoke();
    // The time scale is global and would outlive the level: leaving from a pause would otherwise
    // keep the next scene frozen.
    Time::SetScale(1);
    // Only the level that holds the slot may empty it.
    if (CurrentLevel() == this)
        CurrentLevel() = nullptr;
    // Both calls go through the GameManager, which is left alone once the engine is shutting down.
    if (!Engine::IsShuttingDown())
        SoundLoader().SetSoundVolumeInGame(Settings().SoundVolume());
}

void LevelManager::LoadPlayerCar() {
    const GameStatusTracker& status = GameStatus();
    // Picks one of the start poses at random, so startPositions needs at least one child.
    const GameObject& start = startPositions->Child(Random().Range(0, startPositions->ChildCount()));
    playerCar = CarLoader::LoadGameplayCar(CarDealer::ActiveCarName(), start, status.GameMode(), status.gameType,
                                           status.CurrentCity(), status.timeOfDay, Settings().Mirror());
}

// Uses the HUD that is already the current interface, or makes one when there is none. If neither
// yields an InGameInterface the pointer stays null and the level runs without a HUD, which is why
// its users here test it.
void LevelManager::LoadInterface() {
    AssetsLoaderManager& loader = AssetsLoader();
    const bool openedDirectly = !loader.GetCurrentInterface();
    if (openedDirectly) {
        GameObject* hud =
            Instantiate("Interfaces/" + EnumName(GUIInterfaceNames::InGameInterface), loader.InterfaceCanvas());
        if (hud)
            hud->SetSiblingIndex(0);
        loader.SetCurrentInterface(hud);
    }
    GameObject* hud = loader.GetCurrentInterface();
    inGameInterface = hud ? hud->GetComponent<InGameInterface>() : nullptr;
    if (openedDirectly) {
        // Subscribes before the trigger is set, so that the end of the show animation cannot be
        // missed.
        AnimatorManager::onDoneAnimation.Add(this, &LevelManager::AnimatorManager_onDoneAnimation);
        TriggerInterfaceAnimation(AnimatorManager::kShowTrigger);
    }
    if (inGameInterface)
        inGameInterface->Initialize(playerCar->GetMaxRPM());
}

void LevelManager::AnimatorManager_onDoneAnimation(std::string_view state) {
    // Listens once: the first animation to finish removes the handler, whatever its state, and
    // only the show state starts the HUD's actions.
    AnimatorManager::onDoneAnimation.Remove(this, &LevelManager::AnimatorManager_onDoneAnimation);
    if (state == AnimatorManager::kShowState && inGameInterface)
        inGameInterface->MakeActions();
}

void LevelManager::TriggerInterfaceAnimation(std::string_view trigger) {
    if (inGameInterface)
        inGameInterface->Owner().Require<Animator>().SetTrigger(trigger);
}

// May be called again during the level to change the scheme. It needs the car, while the HUD is
// optional and its scripts are then passed as null.
void LevelManager::UpdateInput() {
    // The old scheme is switched off while it still exists, as the assignment below destroys it.
    if (userInput)
        userInput->DisableInput();
    const InputOptions option = Settings().SelectedInput();
    userInput = CreateUserInput(option);
    if (inGameInterface)
        inGameInterface->UpdateInput(option, sliderPedals);
    playerCar->SetInputType(option);
    InGameInterface* hud = inGameInterface;
    userInput->InitializeInput(Settings().TiltSensitivity(), hud ? hud->GetDriveModeScript() : nullptr,
                               hud ? hud->GetAccelerationScript() : nullptr, hud ? hud->GetBrakeScript() : nullptr);
    // The record belongs to the scheme, so the old pointer dangles once userInput is replaced. It
    // has to be fetched anew before the next frame reads it.
    inputProperties = &userInput->GetUserInput(sliderPedals);
}

void LevelManager::LoadCameras() {
    cameraManager = Owner().AddComponent<CameraManager>();
    cameraManager->InitializeCameraManager(playerCar->GetCameraPositions(), playerCar->GetFollowPoint(),
                                           playerCar->GetWatchPoint(), ToInt(GameplayCameras::MainCamera),
                                           GameManager::Instance()->ListenerHolder(), playerCar->GetCameraProperties(),
                                           Settings().CameraAutoRotate());
    cameraInput = std::make_unique<CameraInput>();
    cameraInput->InitializeInput();
    // Points into cameraInput and is valid only as long as that object lives.
    cameraInputProperties = &cameraInput->GetCameraInput();
}

void LevelManager::LoadRoads() {
    roadsManager = Owner().AddComponent<RoadsManager>().Initialize();
    roadsManagerTimer = AddTimer();
    intersectionManager = Owner().AddComponent<IntersectionManager>();
}

void LevelManager::LoadRouteModel() {
    // The body paint of the active car colours both the route and the minimap.
    const Color paint =
        CarDealer::GetColor(CarDealer::ActiveCarName(), ColorChangingParts::Body, 0, GameStatus().GameMode());
    pathManager = Owner().AddComponent<PathManager>().Initialize(paint, GameStatus().CurrentCity());
    // The service positions come from the PathManager, so the minimap can only be filled after it
    // is initialized.
    if (inGameInterface)
        inGameInterface->InitializeMinimap(pathManager->GetCarWashesPosition(), pathManager->GetGasStationsPosition(),
                                           pathManager->GetCarServicesPosition(), paint);
}

void LevelManager::LoadGameTypeParts() {
    // The room's view is only of use in a room.
    GameObject* roomView = GameObject::Find(kRoomViewName);
    if (GameStatus().gameType != GameType::Multiplayer)
        Destroy(roomView);
    else
        multiplayerLevelManager = Owner().AddComponent<MultiplayerLevelManager>().Initialize(roomView, *pathManager);
    // Missions need the pedestrian spawner, so LoadPeopleTraffic must have run. Without it a
    // career level gets no MissionManager.
    if (GameStatus().gameType == GameType::Career && trafficPeopleManager) {
        missionManager = Owner().AddComponent<MissionManager>();
        missionManager->Initialize(*cameraManager, *roadsManager, *trafficPeopleManager, *playerCar, inGameInterface,
                                   *pathManager, GameStatus().CurrentCity());
    }
}

void LevelManager::LoadConsumablesWatchers() {
    fuelManager = Owner().AddComponent<FuelManager>().Initialize(*playerCar);
    damageManager = Owner().AddComponent<DamageManager>().Initialize(*playerCar);
    cleannesManager = Owner().AddComponent<CleannesManager>().Initialize(*playerCar);
}

void LevelManager::LoadRadio() {
    if (GameObject* radio = Instantiate(RadioManager::kPath))
        radio->Require<RadioManager>().Initialize(Settings().SoundVolume(), GameStatus().RadioVolume(),
                                                  GameStatus().CurrentRadioStation(),
                                                  &GameManager::Instance()->Owner());
}

void LevelManager::MakeItRain(bool canRain) {
    // The draw is made only at night and with canRain set. A draw of 0.31 brings rain, 0.72 keeps
    // the night dry, and 0.5 itself still counts as rain.
    isRaining = GameStatus().timeOfDay == TimeOfDay::Night && canRain && Random().Value() <= kChanceOfRainAtNight;
    // The car is told in both cases, before the early return for dry weather.
    playerCar->SetRainingState(isRaining);
    if (!isRaining)
        return;
    if (GameObject* rain = Instantiate(RainManager::kPath))
        rainManager = rain->Require<RainManager>().Initialize(ActiveView::Of(*cameraManager));
    // Reflections hear of the weather only when it rains, and get true only on High or Ultra
    // quality.
    reflectionManager->WeatherChanged(currentQualityLevel == QualityLevel::High ||
                                      currentQualityLevel == QualityLevel::Ultra);
}

void LevelManager::AddAmbientSounds() {
    ambientSoundsManager = Owner().AddComponent<AmbientSounds>().Initialize(GameStatus().timeOfDay, isRaining);
}

void LevelManager::UpdateAmbientSoundSource() {
    // The list is filled by the scene and may hold empty entries, which are skipped.
    for (AmbientSoundSource* source : ambientSourceSounds)
        if (source)
            source->PlaySound(GameStatus().timeOfDay);
}

void LevelManager::LoadTraffic() {
    const GameStatusTracker& status = GameStatus();
    const TrafficMix mix = TrafficMix::For(status.CurrentCity(), status.timeOfDay, isRaining, currentQualityLevel);
    // On a later call only the four shares change. A dry night, for instance, gives 35, 5, 2 and
    // 5. Returning here also prevents a second spawner and timer.
    if (trafficManager) {
        trafficManager->TrafficPercentage(mix.regularCars, mix.bigCars, mix.specialCars, mix.motorcycles);
        return;
    }
    trafficManager = Owner().AddComponent<TrafficManager>().Initialize(
        &cameraManager->GetActiveCameraTransform(), mix.headlightsAtStart, currentQualityLevel, status.CurrentCity(),
        mix.regularCars, mix.bigCars, mix.specialCars, mix.motorcycles);
    trafficManager->SetRaining(isRaining);
    trafficManagerTimer = AddTimer();
}

void LevelManager::LoadPeopleTraffic() {
    const GameStatusTracker& status = GameStatus();
    const TrafficMix mix = TrafficMix::For(status.CurrentCity(), status.timeOfDay, isRaining, currentQualityLevel);
    const bool night = status.timeOfDay == TimeOfDay::Night;
    // Walkers and riders are passed together because they split one share between them, so a new
    // hour has to update both.
    if (trafficPeopleManager) {
        trafficPeopleManager->TrafficPercentage(mix.walkers, mix.riders);
        return;
    }
    trafficPeopleManager = Owner().AddComponent<TrafficPeopleManager>().Initialize(
        &cameraManager->GetActiveCameraTransform(), night, isRaining, mix.walkers, mix.riders, status.CurrentCity());
    trafficPeopleManagerTimer = AddTimer();
}

// The spawner and its timer are made even when the mix asks for no bicycles. A level that starts
// at night with 0 can thus be given 3 when the hour changes.
void LevelManager::LoadBycicleTraffic() {
    const GameStatusTracker& status = GameStatus();
    const TrafficMix mix = TrafficMix::For(status.CurrentCity(), status.timeOfDay, isRaining, currentQualityLevel);
    if (trafficBycicleManager) {
        trafficBycicleManager->TrafficPercentage(mix.bicycles);
        return;
    }
    trafficBycicleManager = Owner().AddComponent<TrafficBycicleManager>().Initialize(
        &cameraManager->GetActiveCameraTransform(), status.timeOfDay == TimeOfDay::Night, mix.bicycles,
        status.CurrentCity());
    trafficBycicleManagerTimer = AddTimer();
}

void LevelManager::SendLevelEnteredEvent() const {
    const GameStatusTracker& status = GameStatus();
    FirebaseManager::SendGameplayStartEvent({EnumName(status.GameMode()), EnumName(status.gameType),
                                             EnumName(CarDealer::SelectedCar()), EnumName(status.CurrentCity()),
                                             EnumName(status.timeOfDay),
                                             status.gameType == GameType::Multiplayer ? "Multiplayer" : ""});
}

// Adds a separate counter on each call, so that the systems do not share one.
CounterClass& LevelManager::AddTimer() {
    return Owner().AddComponent<CounterClass>().Initialize(kTimerSeconds);
}

} // namespace fc
