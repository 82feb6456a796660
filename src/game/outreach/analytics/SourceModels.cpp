/*
 * Builds the parameter lists for events about earned coins and money. A constructor copies its
 * arguments into members, and GetFirebaseParameters later pairs those members with keys from
 * FirebaseParamterNames, making a fresh list on each call and changing nothing. Each list opens
 * with a SOURCE_DEFINITION that tells the kinds of income apart, and each carries a currency and a
 * VALUE.
 */
#include "game/outreach/analytics/SourceModels.h"

#include "engine/core/Log.h"
#include "game/outreach/analytics/FirebaseParamterNames.h"

namespace fc {

using namespace FirebaseParamterNames;

FirebaseChallengesModel::FirebaseChallengesModel(std::string_view challengeType, std::string_view challengeName,
                                                 int value)
    : challengeType(challengeType), challengeName(challengeName), value(value) {}

// The currency is fixed to COINS, since the model has no currency member; a challenge paid in
// anything else would be reported wrongly.
services::EventParameters FirebaseChallengesModel::GetFirebaseParameters() const {
    return {{SOURCE_DEFINITION, CHALLENGES},
            {CHALLENGE_TYPE, challengeType},
            {CHALLENGE_NAME, challengeName},
            {VIRTUAL_CURENCY_NAME, COINS},
            {VALUE, value}};
}

FirebaseCompanyModel::FirebaseCompanyModel(std::string_view carName, int shiftDurationInSeconds, int profit,
                                           bool claimAll)
    : carName(carName), shiftDurationInSeconds(shiftDurationInSeconds), profit(profit), claimAll(claimAll) {
    // Runs at construction, so the line is logged once for each model built through this
    // constructor, whether or not its parameters are ever read.
    Log::Info("PROFIT {}CARNAME {}", profit, carName);
}

services::EventParameters FirebaseCompanyModel::GetFirebaseParameters() const {
    // Profit goes out under the shared VALUE key as MONEY, and the duration stays in seconds. With
    // claimAll true, profit 500 and 3600 seconds, the list holds VALUE 500, SHIFT_DURATION 3600
    // and CLAIM_ALL_SHIFTS.
    return {{SOURCE_DEFINITION, COMPANY},
            {CAR_NAME, carName},
            {VIRTUAL_CURENCY_NAME, MONEY},
            {SHIFT_DURATION, shiftDurationInSeconds},
            {VALUE, profit},
            {CLAIM_SHIFT_TYPE, claimAll ? CLAIM_ALL_SHIFTS : CLAIM_SINGLE_SHIFT}};
}

FirebaseDailyReward::FirebaseDailyReward(int day, int value, std::string_view currency)
    : day(day), value(value), currency(currency) {}

services::EventParameters FirebaseDailyReward::GetFirebaseParameters() const {
    // The day is sent just as the caller counted it, with no shift between counting from 0 and
    // from 1.
    return {{SOURCE_DEFINITION, DAILY_REWARD}, {DAY, day}, {VIRTUAL_CURENCY_NAME, currency}, {VALUE, value}};
}

FirebaseDoubleMissionRewardModel::FirebaseDoubleMissionRewardModel(std::string_view gameMode, int value,
                                                                   std::string_view currency)
    : gameMode(gameMode), value(value), currency(currency) {}

// Has the same keys as FirebaseMissionCompleteModel; SOURCE_DEFINITION alone tells the doubled
// reward from the plain one.
services::EventParameters FirebaseDoubleMissionRewardModel::GetFirebaseParameters() const {
    return {{SOURCE_DEFINITION, DOUBLE_MISSION_REWARD},
            {GAME_MODE, gameMode},
            {VIRTUAL_CURENCY_NAME, currency},
            {VALUE, value}};
}

FirebaseDoubleShiftRewardModel::FirebaseDoubleShiftRewardModel(int value, std::string_view currency)
    : value(value), currency(currency) {}

services::EventParameters FirebaseDoubleShiftRewardModel::GetFirebaseParameters() const {
    return {{SOURCE_DEFINITION, DOUBLE_SHIFT_REWARD}, {VIRTUAL_CURENCY_NAME, currency}, {VALUE, value}};
}

FirebaseMissionCompleteModel::FirebaseMissionCompleteModel(std::string_view gameMode, int value,
                                                           std::string_view currency)
    : gameMode(gameMode), value(value), currency(currency) {}

services::EventParameters FirebaseMissionCompleteModel::GetFirebaseParameters() const {
    return {{SOURCE_DEFINITION, MISSION_COMPLETED},
            {GAME_MODE, gameMode},
            {VIRTUAL_CURENCY_NAME, currency},
            {VALUE, value}};
}

FirebaseSociaMediaModel::FirebaseSociaMediaModel(std::string_view socialMediaPlatform, int value)
    : socialMediaPlatform(socialMediaPlatform), value(value) {}

services::EventParameters FirebaseSociaMediaModel::GetFirebaseParameters() const {
    return {{SOURCE_DEFINITION, SOCIAL_MEDIA_FOLLOW},
            {SOCIAL_MEDIA_PLATFORM, socialMediaPlatform},
            {VIRTUAL_CURENCY_NAME, COINS},
            {VALUE, value}};
}

} // namespace fc
