#pragma once

#include "game/core/settings/SettingsProperties.h"

namespace fc {

FC_ENUM(DayState, Past, ReadyToClaim, CurrentDay, FutureDay);
/// The rewards that are given once per installation.
FC_ENUM(FreeCoinsCategory, InstallGame, SubscribeYoutube, SubscribeInstagram, LikeFacebook);

/// The save file "GameTaxi": what belongs to the installation. The field names are the file's keys.
struct SavedGameProperties {
    bool rateSeen = false;
    /// Absent until the first start has chosen them.
    std::optional<SettingsProperties> settings;
    /// Starts since the rating popup was last offered.
    int numberOfGameEnteries = 0;
    bool playerRate = false;
    int dailyRewardClaimed = 0;
    DayState dailyRewardState = DayState::ReadyToClaim;
    int dailyRewardIteration = 0;
    std::vector<FreeCoinsCategory> freeCoinsGived;
    int updatePopupNumber = 0;
};
FC_RECORD(SavedGameProperties, rateSeen, settings, numberOfGameEnteries, playerRate, dailyRewardClaimed,
          dailyRewardState, dailyRewardIteration, freeCoinsGived, updatePopupNumber)

} // namespace fc
