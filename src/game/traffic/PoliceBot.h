#pragma once

#include "game/traffic/RoadVehicle.h"

namespace fc {

/// A police car: it never flashes or hoots at the player, but a hit sets off its siren for a while.
class PoliceBot : public RoadVehicle {
public:
    static constexpr float kSirenSeconds = 5;

    void Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) override;
    Routine FlashLights() override { co_return; }
    void HandleCollision(const Collision& collision) override;
    bool SirenOn() const { return !canActivateSiren; }

    /// Shown while the siren sounds.
    Ref<GameObject> sirenObject;
    std::shared_ptr<AudioClip> sirenClip;

private:
    Routine SirenLights();

    bool canActivateSiren = true;
};

} // namespace fc
