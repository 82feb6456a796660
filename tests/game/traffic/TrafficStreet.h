/*
 * Provides the street set-up that the traffic tests share: a city's network, a driver component
 * that pushes signals and traffic on, and helpers that start the managers. The city is built
 * first, which creates the driver and collects the tiles; a manager started afterwards is set up,
 * given those tiles and then handed to the driver. From then on the driver fills the streets once
 * a second in its frame update and moves the vehicles in its fixed update. A manager that was not
 * started stays null and is skipped.
 */
#pragma once

#include "content/cities/network/CityNetwork.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/WaypointCar.h"
#include "game/city/signals/Intersection.h"
#include "game/core/GameLayers.h"
#include "game/traffic/TrafficBycicleManager.h"
#include "game/traffic/TrafficManager.h"
#include "support/GameTest.h"

#include <chrono>

namespace fc {

/// Pushes a city's signals and traffic on as the level does, without the rest of the level.
class TrafficDriver : public Component {
public:
    void Update() override {
        for (const Ref<Intersection>& intersection : intersections)
            intersection->UpdateIntersection();
        // The timer starts at 1, so the first frame already updates the traffic and a test need
        // not wait a second for it. After that a whole second must add up again.
        if (secondTimer += Time::DeltaTime(); secondTimer >= 1) {
            secondTimer = 0;
            if (traffic && player)
                traffic->UpdateTraffic(*player);
            if (bicycles && player)
                bicycles->UpdateTraffic(*player);
        }
    }
    void FixedUpdate() override {
        const auto started = std::chrono::steady_clock::now();
        if (traffic)
            traffic->UpdateBots(false);
        if (bicycles)
            bicycles->UpdateBots();
        // One entry covers cars and bicycles together, and a step with neither still adds its
        // entry.
        stepMilliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }

    /// What each driving step cost.
    std::vector<double> stepMilliseconds;

    std::vector<Ref<Intersection>> intersections;
    Ref<TrafficManager> traffic;
    Ref<TrafficBycicleManager> bicycles;
    Ref<GameObject> player;
    float secondTimer = 1;
};

/// A city's working network with its traffic templates, a camera far above it and a player's stand-in at its centre.
class TrafficStreetTest : public GameTest {
protected:
    void BuildCity(GameCities city) {
        StartGame();
        BuildTogether([&] { objects = content::BuildCityNetwork(content::GetCityPlan(EnumName(city))); });
        camera = GameObject::Create("Camera");
        camera->SetPosition({0, 2000, 0});
        player = GameObject::Create("Player");
        driver = GameObject::Create("Driver").AddComponent<TrafficDriver>();
        driver->player = player;
        // The network's list can hold empty places, and the driver calls each entry without a
        // check, so these are left out here.
        for (const Ref<Intersection>& intersection : objects.intersections)
            if (intersection)
                driver->intersections.push_back(intersection);
        // Junction and street tiles go into one list, junctions first; both managers receive it
        // whole.
        for (const Ref<RoadTile>& tile : objects.junctionTiles)
            tiles.push_back(tile);
        for (const auto& street : objects.streetTiles)
            tiles.insert(tiles.end(), street.begin(), street.end());
    }

    TrafficManager& StartTraffic(TimeOfDay hour, bool raining, int cap) {
        const bool night = hour == TimeOfDay::Night;
        // Halves the shares at night in whole numbers: 70, 10, 5 and 10 become 35, 5, 2 and 5, the
        // odd 5 losing its half. Rain sets the last share, the motorcycles', to 0 at any hour.
        const int d = night ? 2 : 1;
        TrafficManager& traffic = driver->Owner().AddComponent<TrafficManager>();
        traffic.maxNumberOfVehicles = cap;
        // So large a distance keeps vehicles from being parked for being far from the player. A
        // test about parking has to lower it after this call.
        traffic.distanceToDestroyBoat = 1e6f;
        traffic.Initialize(camera, night || hour == TimeOfDay::SunsetSunrise, QualityLevel::High, GameCities::Miami,
                           70 / d, 10 / d, 5 / d, raining ? 0 : 10 / d);
        traffic.UpdateTiles(tiles);
        driver->traffic = traffic;
        return traffic;
    }

    TrafficBycicleManager& StartBicycles(int count) {
        // The component is set up in the same expression that adds it, and the driver learns of it
        // only once it has its tiles.
        TrafficBycicleManager& bicycles =
            driver->Owner().AddComponent<TrafficBycicleManager>().Initialize(camera, false, count, GameCities::Miami);
        bicycles.distanceToDestroyBoat = 1e6f;
        bicycles.UpdateTiles(tiles);
        driver->bicycles = bicycles;
        return bicycles;
    }

    content::CityObjects objects;
    std::vector<Ref<RoadTile>> tiles;
    Ref<GameObject> camera, player;
    Ref<TrafficDriver> driver;
};

} // namespace fc
