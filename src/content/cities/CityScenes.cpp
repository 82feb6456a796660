/*
 * Ties each value of GameCities to a scene named after it. Registration stores two callbacks per
 * city: one builds the whole scene, the other starts the plain data that the build picks up later.
 * Both look the plan up by the same name, and BuildCity uses the prepared data only if it gets the
 * very same CityPlan object, since it compares addresses.
 */
#include "content/cities/CityScenes.h"

#include "content/cities/City.h"
#include "content/cities/lighting/CityPictures.h"
#include "content/cities/plan/CityPlan.h"
#include "content/props/StreetProps.h"
#include "content/screens/kit/Frames.h"
#include "content/weather/CityAmbience.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/outreach/GameplayIntestitialsHandler.h"

namespace fc::content {
namespace {

void BuildCityScene(GameCities city) {
    lighting::PrefetchMinimap(city);
    const CityPlan& plan = GetCityPlan(EnumName(city));
    kit::AddCanvases();
    const CityObjects objects = BuildCity(plan);
    GameObject::Create(LevelManager::kRoomViewName);
    LevelManager& level = objects.level->AddComponent<LevelManager>();
    level.startPositions = objects.startPositions;
    // The roads holder is the parent of the first junction tile, so a plan must yield at least one
    // junction: front() has no meaning on an empty list.
    level.roadsHolder = objects.junctionTiles.front()->Owner().Parent();
    PlaceStreetProps(plan, *objects.level);
    level.ambientSourceSounds = PlaceAmbientSoundSources(plan, *objects.level);
    // Removes itself where the game type or the remote delays want no timed interstitials.
    GameObject::Create("GameplayInterstitials").AddComponent<GameplayIntestitialsHandler>();
}

} // namespace

void RegisterCityScenes() {
    for (const GameCities city : EnumValues<GameCities>()) {
        // The city is captured by value, because both callbacks run after the loop variable is
        // gone.
        Scenes::Register(EnumName(city), [city] { BuildCityScene(city); });
        Scenes::RegisterPreparation(EnumName(city), [city] { PrepareCity(GetCityPlan(EnumName(city))); });
    }
}

} // namespace fc::content
