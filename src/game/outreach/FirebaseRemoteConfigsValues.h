#pragma once

#include "engine/storage/Record.h"

#include <string>

namespace fc {

/// The values that the remote configuration may change, with their defaults.
struct FirebaseRemoteConfigsValues {
    int FreeCreditsValue = 30; ///< Coins for a rewarded video in the garage.
    std::string CarPricesJSON;
    float CarPricesMultiplier = 1.5f;
    float MissionPrizeMultiplier = 1;
    float MissionTimeMultiplier = 1;
    int CompanyManagementShiftDuration = 15; ///< Minutes.
    int CompanyManagementBaseRevenueRate = 100;
    std::string DailyRewardsJSON;
    std::string DiscountsJSON;
    std::string StartInterstitialChanceJSON;
    bool BannersActive = true;
    // Seconds; a negative delay turns the timed interstitials off.
    int MissionInterstitialsDelay = 60;
    int FreeRideInterstitialDelay = 360;
    int CareerInterstitialDelay = -1;
};
FC_RECORD(FirebaseRemoteConfigsValues, FreeCreditsValue, CarPricesJSON, CarPricesMultiplier, MissionPrizeMultiplier,
          MissionTimeMultiplier, CompanyManagementShiftDuration, CompanyManagementBaseRevenueRate, DailyRewardsJSON,
          DiscountsJSON, StartInterstitialChanceJSON, BannersActive, MissionInterstitialsDelay,
          FreeRideInterstitialDelay, CareerInterstitialDelay)

} // namespace fc
