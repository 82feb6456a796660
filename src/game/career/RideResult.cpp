/*
 * Copies the last ride's scores from the running level's controller into a plain value; without a
 * controller the result keeps its defaults.
 */
#include "game/career/RideResult.h"

#include "game/career/MissionManager.h"

namespace fc {

RideResult RideResult::TakeFromController() {
    MissionManager* rides = MissionManager::Instance();
    if (!rides)
        return {};
    RideResult result{.money = rides->GetMoney(),
                      .coins = rides->GetCoins(),
                      .maxCoins = rides->GetMaxCoins(),
                      .xp = rides->GetXP(),
                      .distanceMetres = rides->GetDistance(),
                      .happinessLevel = rides->GetHappinesslevel(),
                      .urgentMissionFailed = rides->UrgentMissionFailed()};
    // Must follow the copy above: a second take then reports no urgent failure.
    rides->SetUrgentMissionFailed(false);
    return result;
}

} // namespace fc
