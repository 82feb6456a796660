/*
 * Drives a running free ride in New York through its level object and checks the rules that tie
 * the level to time, the car, the cameras and the signals. The fixture starts the game, sets the
 * status, loads the city scene and lets two frames pass, so each test begins with a car and a
 * current tile. Tests then call the level directly, run frames or simulated seconds, and read the
 * outcome from the shared game status, the time scale or the level's parts. Several also expect a
 * fault count of zero, so an error that was merely logged as a fault still fails them.
 */
#include "game/city/level/LevelManager.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/city/props/DynamicObjectsManager.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/signals/IntersectionManager.h"
#include "game/core/GameLayers.h"
#include "game/core/input/UserInputManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/cameras/CameraManager.h"
#include "game/vehicle/input/InputProperties.h"
#include "game/vehicle/physics/wear/CarDamage.h"
#include "support/GameTest.h"

namespace fc {
namespace {

/// A free ride in the smallest city.
class LevelManagerTest : public GameTest {
protected:
    // Game type and city are written before the load, so that whatever starts with the scene finds
    // them already set. The two frames afterwards give the level time to find its car and tile.
    LevelManagerTest() {
        StartGame();
        Status().gameType = GameType::FreeRide;
        Status().SetCurrentCity(GameCities::NewYork);
        Scenes::LoadNow(EnumName(GameCities::NewYork));
        RunFrames(2);
    }

    static LevelManager& Level() { return *LevelManager::Instance(); }
    static Car& TheCar() { return *Level().playerCar; }
};

TEST_F(LevelManagerTest, APauseStopsTimeUnlessAResumeComesFirst) {
    ASSERT_TRUE(LevelManager::Instance());
    Level().GamePause();
    RunFor(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    Level().GameResume();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Level().IsPaused());

    // No frame runs between pause and resume here. The wait of 0.2 s is twice the 0.1 s that was
    // enough for the first pause to take hold, so a pause still pending would show up as a scale
    // of 0.
    Level().GamePause();
    Level().GameResume();
    RunFor(0.2f);
    EXPECT_EQ(Time::Scale(), 1) << "a quick resume must not be undone by the pause before it";
}

TEST_F(LevelManagerTest, RespawnNeedsATile) {
    ASSERT_TRUE(Level().roadsManager->currentTile) << "the tile is found in the first frame";
    const Vec3 start = TheCar().GetCarPosition();
    // With no tile there is nowhere to respawn to: the car must stay within one unit of where it
    // was, and no fault may be raised.
    Level().roadsManager->currentTile = nullptr;
    Level().Respawn();
    RunFrames();
    EXPECT_LT(Distance(TheCar().GetCarPosition(), start), 1);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(LevelManagerTest, TheHourMovesOnAfterFiveRidesAndOnlyWithLightingScenarios) {
    ASSERT_TRUE(Level().lightingScenarioSwitcher);
    // Four calls leave the hour at Midday and the fifth moves it on, so the count must survive
    // between calls.
    for (int ride = 1; ride <= 4; ++ride)
        Level().SwitchLightmap(false);
    EXPECT_EQ(Status().timeOfDay, TimeOfDay::Midday);
    Level().SwitchLightmap(false);
    RunFor(1);
    EXPECT_EQ(Status().timeOfDay, TimeOfDay::SunsetSunrise);

    // Without a switcher the hour cannot change, so a direct request must leave the status at the
    // hour reached above.
    Level().lightingScenarioSwitcher = nullptr;
    Level().ChangeLightmap();
    RunFor(1);
    EXPECT_EQ(Status().timeOfDay, TimeOfDay::SunsetSunrise);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(LevelManagerTest, WhateverTheCarHitsEndsTheCruise) {
    UserInputManager::TriggerButtonClickEvent(GameObject::Create("CruiseControlButton"), -1);
    RunFrames();
    // A reference, not a copy, so the check after the collision reads the live input.
    const InputProperties& input = *Level().CurrentInput();
    ASSERT_TRUE(input.cruiseControl);
    GameObject& wall = GameObject::Create("Wall");
    wall.SetLayer(GameLayers::buildingCollidersLayer);
    Collider& bricks = wall.AddComponent<BoxCollider>(Vec3{1, 1, 1});
    Collider& body = *TheCar().Owner().GetComponentInChildren<Collider>();
    // The contact is handed to the damage component directly, without physics, which fixes its
    // speed at 5 against the z axis.
    TheCar().Owner().Require<CarDamage>().OnCollisionEnter({.gameObject = wall,
                                                            .collider = bricks,
                                                            .rigidbody = nullptr,
                                                            .thisCollider = body,
                                                            .relativeVelocity = {0, 0, -5}});
    EXPECT_FALSE(input.cruiseControl);
    EXPECT_GT(TheCar().GetDamage(), 0);
}

TEST_F(LevelManagerTest, TheStreetPropsKeepTheCameraOfTheSetUp) {
    // Cameras are compared by address. The assertion after the change proves that the active one
    // really differs; otherwise the last check would hold trivially.
    const GameObject* first = &Level().cameraManager->GetActiveCameraTransform();
    ASSERT_EQ(Level().dynamicObjectsManager->CameraTransform(), first);
    Level().ChangeCamera();
    ASSERT_NE(&Level().cameraManager->GetActiveCameraTransform(), first);
    EXPECT_EQ(Level().dynamicObjectsManager->CameraTransform(), first);
}

TEST_F(LevelManagerTest, TheSignalsNearTheCarStartTheirPhasesAtOnce) {
    // The idle green of start-up must not land on top of the first phase, or crossing roads would both be green.
    RunFor(1);
    const auto& near = GameObject::FindComponent<IntersectionManager>()->ActiveIntersections();
    // An empty list would let the loop below pass without checking a single crossing.
    ASSERT_FALSE(near.empty());
    for (const Ref<Intersection>& crossing : near) {
        int greens = 0;
        for (const IntersectionRoad& road : crossing->intersectionRoads)
            greens += road.currentRoadColor == IntersectionColors::Green;
        EXPECT_LE(greens, 1) << crossing->Owner().Name();
    }
}

TEST_F(LevelManagerTest, AFreeRideHasNoRoomView) {
    EXPECT_EQ(GameObject::Find(LevelManager::kRoomViewName), nullptr);
}

} // namespace
} // namespace fc
