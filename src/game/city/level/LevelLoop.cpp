/*
 * Runs a level frame by frame. `Update` reads the input, moves the car and then updates what
 * depends on its position; `FixedUpdate` steps the car, the vehicles and the people; `LateUpdate`
 * places the camera after the car. `Update` stores pointers to the input, and the other two work
 * from them, so they rely on it having run first. One test, `IsRunning`, gates all three.
 */
#include "game/city/level/LevelManager.h"

#include "engine/core/Time.h"
#include "game/career/MissionManager.h"
#include "game/career/consumables/DamageManager.h"
#include "game/career/consumables/FuelManager.h"
#include "game/city/props/DynamicObjectsManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/routes/PathManager.h"
#include "game/city/signals/IntersectionManager.h"
#include "game/city/weather/RainManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/CounterClass.h"
#include "game/hud/InGameInterface.h"
#include "game/multiplayer/MultiplayerLevelManager.h"
#include "game/multiplayer/PhotonWrapper.h"
#include "game/people/TrafficPeopleManager.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/input/CameraInput.h"
#include "game/vehicle/input/IUserInput.h"

// No system of the level has an update of its own: the order of the calls here is the contract between them.
namespace fc {
namespace {

/// Signals and vehicles are alive within so many tiles of the car.
constexpr int kTrafficTileSteps = 3;
/// People within two.
constexpr int kPeopleTileSteps = 2;

} // namespace

bool LevelManager::IsRunning() const {
    // In multiplayer a lost connection halts the whole level, not just the other players.
    return runUpdates && (GameStatus().gameType != GameType::Multiplayer || PhotonWrapper::IsConnected());
}

void LevelManager::Update() {
    // Counted ahead of the test, so play time is also added in frames where the level itself does
    // not run.
    realGameTime += Time::DeltaTime();
    if (!IsRunning())
        return;

    cameraInputProperties = &cameraInput->GetCameraInput();
    // A pointer into the input object, not a copy: `OnApplicationFocus` clears the pedals through
    // it. It must be set before `ReadInterface`, which takes the pedals from it.
    inputProperties = &userInput->GetUserInput(sliderPedals);
    // The interface is fed before `CarUpdate`, so the dials show the car as it was before this
    // frame's update, while the pedals are those just read.
    if (inGameInterface)
        inGameInterface->UpdateInterface(ReadInterface());
    // The car goes before the traffic, the people and the tiles, which all take its position from
    // this frame.
    playerCar->CarUpdate(*inputProperties, isPaused, isInteriorCamera);
    // The timer spares the traffic a full update in each frame. `FixedUpdate` calls `UpdateBots`
    // at every step regardless. Cyclists and people follow the same pattern, each with a timer of
    // their own.
    if (trafficManager && trafficManagerTimer->TimeHasPassed())
        trafficManager->UpdateTraffic(playerCar->GetCarTransform());
    if (trafficBycicleManager && trafficBycicleManagerTimer->TimeHasPassed())
        trafficBycicleManager->UpdateTraffic(playerCar->GetCarTransform());
    if (trafficPeopleManager && trafficPeopleManagerTimer->TimeHasPassed())
        trafficPeopleManager->UpdateTrafficPeople(playerCar->GetCarTransform());
    UpdateTiles();
    if (inGameInterface && pathManager->TargetHasChanged())
        inGameInterface->PathTargetChanged(pathManager->GetCurrentPathTarget(), pathManager->GetPathTargetPoint(),
                                           pathManager->GetPath(), pathManager->GetClientSocialStatus());
    if (multiplayerLevelManager) {
        multiplayerLevelManager->UpdatePlayers();
        // The list is rebuilt only when the players have changed, but their positions are passed
        // on in every frame.
        if (inGameInterface && pathManager->PlayersUpdated())
            inGameInterface->RefreshMultiplayerList(pathManager->GetMinimapPlayers());
        if (inGameInterface)
            inGameInterface->UpdateMultiplayerPosition(pathManager->GetMinimapPlayers());
    }
    intersectionManager->UpdateIntersections();
    if (rainManager)
        rainManager->UpdateRain();
    dynamicObjectsManager->UpdateObjects();
    pathManager->UpdateMinimap(playerCar->GetCarPosition(), playerCar->GetCarYRotation());
    if (missionManager)
        missionManager->UpdateMissionManager();
    fuelManager->UpdateFuelManager();
    damageManager->UpdateDamageManager();
}

InterfaceReadings LevelManager::ReadInterface() const {
    const Car& car = *playerCar;
    // The minimap's pose is that of the last frame: the route model moves on at the end of this one.
    return {.rpm = car.GetRPM(),
            .gear = car.GetCurrentGear(),
            .velocity = car.GetVelocity(),
            .engineOn = car.GetEngineOn(),
            .driveMode = car.GetDriveMode(),
            .sportMode = car.GetSportMode(),
            .lightsState = car.GetLightsState(),
            .wipersState = car.GetWipersState(),
            .handbrakeOn = car.GetHandbrake(),
            .seatbelt = car.GetSeatbelt(),
            .hazardLights = car.GetHazardLights(),
            .flash = car.GetFlash(),
            .horn = car.GetHorn(),
            .leftLight = car.GetLeftBlinker(),
            .rightLight = car.GetRightLight(),
            .cruiseControl = car.GetCruiseControl(),
            .fuel = car.GetCurrentFuelPercentage(),
            .instantConsumption = car.GetInstantConsumption(),
            .damage = car.GetDamage(),
            .clean = car.GetCurrentCleannessPercentage(),
            .playerPoz = pathManager->GetPlayer2DPosition(),
            .playerRotation = pathManager->GetPlayerRotation(),
            .acceleration = inputProperties->accelerationPercent,
            .brake = inputProperties->brakePercent};
}

// Finds the tile under the car and, when it is a new one, gives each system the tiles around it.
// The search for the tile runs on a timer, so a crossing may be noticed a little late; the frames
// in between return at the second test and leave the active sets alone.
void LevelManager::UpdateTiles() {
    if (roadsManagerTimer->TimeHasPassed())
        roadsManager->UpdateCurrentTile(playerCar->GetCarPosition());
    if (!roadsManager->TileChanged())
        return;
    WaypointTile* tile = roadsManager->currentTile;
    // Signals and vehicles share one reach, so that a vehicle on an active tile also finds its
    // intersections running. Widening only the vehicles' reach would put some of them among
    // signals that stand still.
    intersectionManager->UpdateActiveIntersections(
        RoadsManager::GetComponents<Intersection>(kTrafficTileSteps, tile, false));
    if (trafficManager)
        trafficManager->UpdateTiles(RoadsManager::GetComponents<RoadTile>(kTrafficTileSteps, tile, false));
    if (trafficBycicleManager)
        trafficBycicleManager->UpdateTiles(RoadsManager::GetComponents<RoadTile>(kTrafficTileSteps, tile, false));
    // People are given a smaller area than the vehicles, two tiles against three, so a tile can
    // have traffic and no pedestrians.
    if (trafficPeopleManager)
        trafficPeopleManager->UpdateTiles(RoadsManager::GetComponents<RoadTile>(kPeopleTileSteps, tile, false));
    if (missionManager)
        missionManager->UpdateOnTileChanged();
}

void LevelManager::FixedUpdate() {
    if (!IsRunning())
        return;
    // Uses the input stored by the latest `Update`, so steps that fall between two frames act on
    // the same pedals.
    playerCar->CarFixedUpdate(*inputProperties);
    if (trafficManager)
        trafficManager->UpdateBots(isPaused);
    if (trafficBycicleManager)
        trafficBycicleManager->UpdateBots();
    if (trafficPeopleManager)
        trafficPeopleManager->UpdatePeople();
}

void LevelManager::LateUpdate() {
    if (!IsRunning())
        return;
    // The car finishes its frame before the camera reads it, or the view would trail behind. The
    // double-tap reset comes last so that it has the final word over the rotation and the zoom of
    // the same frame.
    playerCar->CarLateUpdate();
    cameraManager->UpdateCamera(playerCar->GetVelocity(), playerCar->GetDriveMode());
    cameraManager->RotateCamera(CameraRotation());
    cameraManager->ZoomCamera(cameraInputProperties->zoomInOutCamera);
    cameraManager->ResetCameraPosition(cameraInputProperties->doubleTap, playerCar->GetDriveMode());
}

// A direction set in `moveDirection` wins over the rotation from the input, which counts only for
// `None`. Up and Down fill the first component, Left and Right the second.
Vec2 LevelManager::CameraRotation() const {
    // Scaled by the frame time, so the turn is equally fast at any frame rate: a speed of 50 over
    // a frame of 0.02 s gives a step of 1, and Left returns (0, -1).
    const float step = moveSpeed * Time::DeltaTime();
    switch (moveDirection) {
        case MoveDirection::Up: return {step, 0};
        case MoveDirection::Down: return {-step, 0};
        case MoveDirection::Left: return {0, -step};
        case MoveDirection::Right: return {0, step};
        case MoveDirection::None: break;
    }
    return cameraInputProperties->rotateCamera;
}

void LevelManager::OnApplicationFocus(bool focused) {
    // Before the start there is no play time to save, only a zero that would wipe it out.
    if (!inputProperties)
        return;
    // On return the pedals and the steering are cleared, so that a physics step before the next
    // `Update` does not act on what was pressed when the player left. On leaving, the play time is
    // saved, as the game may not come back.
    if (focused)
        inputProperties->accelerationPercent = inputProperties->brakePercent = inputProperties->steerPercent = 0;
    else
        SaveGameTime();
}

} // namespace fc
