/*
 * Adds a siren to a road vehicle. A hit by the player's car at more than 3 m/s starts SirenLights,
 * which plays the clip and shows the siren object for kSirenSeconds. canActivateSiren is false
 * during that time and keeps a second run from starting.
 */
#include "game/traffic/PoliceBot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"

namespace fc {
namespace {

constexpr float kHitSpeed = 3;

} // namespace

void PoliceBot::Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) {
    RoadVehicle::Initialize(firstWaypoint, isNight, isRaining, quality);
    if (sirenObject)
        sirenObject->SetActive(false);
    // Frees the siren for a vehicle coming back from the pool, even if its last run was cut short
    // during the wait.
    canActivateSiren = true;
}

void PoliceBot::HandleCollision(const Collision& collision) {
    RoadVehicle::HandleCollision(collision);
    // The body is tested first, as a collider may have none.
    if (collision.collider.Layer() == GameLayers::carExteriorLayer && collision.rigidbody &&
        Length(collision.rigidbody->Velocity()) > kHitSpeed)
        StartRoutine(SirenLights());
}

Routine PoliceBot::SirenLights() {
    if (!canActivateSiren)
        co_return;
    canActivateSiren = false;
    if (GameManager* game = GameManager::Instance(); game && sirenClip)
        game->SoundLoader().AddFxSound(sirenClip, false);
    if (sirenObject)
        sirenObject->SetActive(true);
    co_await Seconds{kSirenSeconds};
    if (sirenObject)
        sirenObject->SetActive(false);
    canActivateSiren = true;
}

} // namespace fc
