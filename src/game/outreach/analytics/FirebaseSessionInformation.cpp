/*
 * Gives access to the shared session record and turns it into the parameters of the exit event.
 * FirebaseExitGame holds no data itself: it reads the record when its parameters are asked for, so
 * they show the state at that moment.
 */
#include "game/outreach/analytics/FirebaseSessionInformation.h"

#include "engine/core/Global.h"
#include "game/outreach/analytics/FirebaseParamterNames.h"

namespace fc {

FirebaseSessionInformation& FirebaseSessionInformation::Current() {
    return Global<FirebaseSessionInformation>();
}

services::EventParameters FirebaseExitGame::GetFirebaseParameters() const {
    using namespace FirebaseParamterNames;
    // Flags go out as words, while Fuel and Damage stay numbers and are not scaled: left at their
    // defaults, they report 1 and 0.
    const auto text = [](bool flag) { return flag ? "true" : "false"; };
    const FirebaseSessionInformation& current = FirebaseSessionInformation::Current();
    return {{SCREEN, current.Screen},
            {IN_MISSION, text(current.InMission)},
            {LOADING_LEVEL, text(current.LoadingLevel)},
            {FUEL_PERCENTAGE, current.Fuel},
            {DAMAGE_PERCENTAGE, current.Damage},
            {WATCHING_INTERSTITIAL, text(current.InInterstitial)},
            {WATCHING_REWARDED_VIDEO, text(current.InRewardedVideo)},
            {ENTER_GAMEPLAY, text(current.EnteredGameplay)},
            {CLAIM_SHIFTS, text(current.ClaimedShifts)},
            {SEND_CARS_TO_WORK, text(current.SendedCarsToWork)},
            {CLAIM_DAILY_REWARD, text(current.ClaimedDailyReward)}};
}

} // namespace fc
