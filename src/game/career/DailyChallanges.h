#pragma once

#include "engine/core/Enum.h"
#include "engine/storage/Record.h"
#include "game/core/state/LifetimeChallanges.h"

#include <vector>

namespace fc {

FC_ENUM(ChallengesDailyEnum, DriveDistance, CompleteTaxiMissions, CompletePrivateMissions, RefillCar, RepairCar,
        CleanCar, ChangeColor, ChangeRims, ChangeLicensePlate, SmashToilet);

/// One of today's challenges.
struct ChallengeDailyProperties {
    ChallengesDailyEnum challengeName = {};
    float numberDone = 0; ///< The progress shown; whether it is met is decided by the period's counter.
    int numberToBeDone = 0;
    ChallengeState completed = ChallengeState::InProgress;
};
FC_RECORD(ChallengeDailyProperties, challengeName, numberDone, numberToBeDone, completed)

/// Today's set of challenges and the tallies of the period, kept in the file "/Challenges". The code where an action
/// happens raises its counter here itself, then tells `ChallengesManager`.
struct DailyChallanges {
    /// Three once a set has been drawn, each kind at most once.
    std::vector<ChallengeDailyProperties> dailyChallenges;
    int taxiMissionNumber = 0; ///< Taxi and limousine rides.
    int privateMissionNumber = 0;
    float kmDriveNumber = 0; ///< Kilometres of completed rides.
    int refillNumber = 0;
    int repairNumber = 0;
    int washNumber = 0;
    int changeColorNumber = 0;
    int changeRimsNumber = 0;
    int changeLicensePlateNumber = 0;
    int smashToiletsNumber = 0;

    /// The counter that decides a challenge of that kind.
    float Counter(ChallengesDailyEnum kind) const;
    /// Today's challenge of that kind, or null.
    ChallengeDailyProperties* Find(ChallengesDailyEnum kind);
    const ChallengeDailyProperties* Find(ChallengesDailyEnum kind) const;
};
FC_RECORD(DailyChallanges, dailyChallenges, taxiMissionNumber, privateMissionNumber, kmDriveNumber, refillNumber,
          repairNumber, washNumber, changeColorNumber, changeRimsNumber, changeLicensePlateNumber, smashToiletsNumber)

} // namespace fc
