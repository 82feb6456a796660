#pragma once

#include "game/catalogue/CarName.h"
#include "game/core/GameEnums.h"
#include "game/core/state/LifetimeChallanges.h"

#include <cstdint>

namespace fc {

/// Hints that are shown once.
FC_ENUM(ShowOneTime, TutorialTaxi, TutorialUber, ControlSelect);
FC_ENUM(SaleStatus, None, InProgress, Done);

/// The saved part of a named timer; SavedTime.h has the formats.
struct TimeHolder {
    std::string timeName;
    std::string time;       ///< The start.
    std::string expireTime; ///< The duration; written for the record and never read.
};
FC_RECORD(TimeHolder, timeName, time, expireTime)

struct SaleCarStatus {
    CarName carName = {};
    SaleStatus saleStatus = SaleStatus::None;
    int saleNumber = 0; ///< The campaign in which the status was last set.
};
FC_RECORD(SaleCarStatus, carName, saleStatus, saleNumber)

/// The save file "PlayerTaxi": the player's progress. The field names are the file's keys.
struct SavedPlayerProperties {
    int totalCoins = 500;
    int totalMoney = 5000;
    int totalXp = 0;
    int allTimeCoins = totalCoins;
    int allTimeMoney = totalMoney;
    int taxiMissionsDone = 0; ///< Limousine rides included.
    int privateMissionsDone = 0;
    float distanceTraveled = 0; ///< Kilometres of completed rides.
    double realGameTime = 0;    ///< Seconds spent in the cities.
    bool shareOnFacebook = false;
    fc::GameMode GameMode = fc::GameMode::Taxi;
    std::string playerName;
    std::vector<TimeHolder> timeHolder;
    std::vector<ShowOneTime> showOneTime;
    std::vector<GameCities> citiesUnlock;
    LifetimeChallanges lifetimeChallenges;
    int totalUberMissions = 0;
    float uberRating = 0; ///< The mean over `totalUberMissions` rides, 0 to 5.
    GameCities currentCity = GameCities::Miami;
    std::vector<CarName> newCars; ///< New cars that the player has seen in the garage.
    std::vector<SaleCarStatus> saleCarStatus;
    RadioName radioStation = RadioName::Rock;
    float radioVolume = 0.3f;
    std::int64_t lastFreeCreditsTime = -1000; ///< In ticks; see SavedTime.h.
};
FC_RECORD(SavedPlayerProperties, totalCoins, totalMoney, totalXp, allTimeCoins, allTimeMoney, taxiMissionsDone,
          privateMissionsDone, distanceTraveled, realGameTime, shareOnFacebook, GameMode, playerName, timeHolder,
          showOneTime, citiesUnlock, lifetimeChallenges, totalUberMissions, uberRating, currentCity, newCars,
          saleCarStatus, radioStation, radioVolume, lastFreeCreditsTime)

} // namespace fc
