#pragma once

#include "game/outreach/analytics/IFirebaseModel.h"

namespace fc {

/// What the player has done since the game started. It is reported once, on leaving.
struct FirebaseSessionInformation {
    std::string Screen; ///< The last screen that started, by its analytics name.
    bool InMission = false;
    bool LoadingLevel = false;
    float Fuel = 1;
    float Damage = 0;
    bool InInterstitial = false;
    bool InRewardedVideo = false;
    bool EnteredGameplay = false;
    bool ClaimedShifts = false;
    bool SendedCarsToWork = false;
    bool ClaimedDailyReward = false;

    static FirebaseSessionInformation& Current();
};

/// The current `FirebaseSessionInformation`.
class FirebaseExitGame final : public IFirebaseModel {
public:
    services::EventParameters GetFirebaseParameters() const override;
};

} // namespace fc
