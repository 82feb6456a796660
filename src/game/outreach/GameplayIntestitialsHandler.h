#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"

namespace fc {

/// Shows an announced interstitial at fixed intervals of game time; in a career, never during a ride. Every city
/// scene has one, which removes itself where the game type has no timed interstitials.
class GameplayIntestitialsHandler final : public Component {
public:
    /// Gives the seconds until the ad.
    static inline Event<float> InterstitialDisplayedAfterDelay;

    void OnCreate() override;
    void Start() override;

private:
    Routine RunFreeRide();
    Routine RunCareer();
    static Routine LoadAndAnnounce();

    /// Seconds.
    float interstitialDelay = 0;
    GameType gameType = GameType::Career;
};

} // namespace fc
