/*
 * Holds the targets, prizes and text ids of the daily and lifetime challenges, and looks them up
 * by kind. The daily table is constant. The lifetime one is copied into a table for the run,
 * because `SetNumberToBeDone` replaces targets in it; all lifetime lookups read that copy, and so
 * see the change.
 */
#include "game/career/ChallengesPrizes.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <vector>

namespace fc {
namespace {

using enum TextIds;

// A row gives the kind, the lowest and highest target, the prize and three text ids. Equal bounds
// make a fixed target, as with the 3 toilets. Each kind needs a row here, because the lookup uses
// what it finds without testing for the end. In the distance row the unqualified `DriveDistance`
// is the text id, not the kind.
constexpr DailyChallangesPrizes kDailyPrizes[] = {
    {ChallengesDailyEnum::CompleteTaxiMissions, 10, 20, 80, TaxiMission, TaxiMissionDescription, Missions},
    {ChallengesDailyEnum::CompletePrivateMissions, 10, 20, 100, PrivateMission, PrivateMissionDescription, Missions},
    {ChallengesDailyEnum::DriveDistance, 10, 20, 80, DriveDistance, DriveDistanceDescription, Km},
    {ChallengesDailyEnum::RefillCar, 1, 1, 20, RefillChallenge, RefillChallengeDescription, Refill},
    {ChallengesDailyEnum::RepairCar, 1, 1, 20, RepairChallenge, RepairChallengeDescription, Repair},
    {ChallengesDailyEnum::CleanCar, 1, 1, 20, CleanChallenge, CleanChallengeDescription, Clean},
    {ChallengesDailyEnum::ChangeColor, 1, 1, 20, ColorChallenge, ColorChallengeDescription, Changes},
    {ChallengesDailyEnum::ChangeRims, 1, 1, 20, RimsChallenge, RimsChallengeDescription, Changes},
    {ChallengesDailyEnum::ChangeLicensePlate, 1, 1, 20, LicensePlateChallenge, LicensePlateChallengeDescription,
     Changes},
    {ChallengesDailyEnum::SmashToilet, 3, 3, 100, SmashToiletChallenge, SmashToiletChallengeDescription, Toilets},
};

/// The collectors' targets of 5 are placeholders until the catalogue is counted.
constexpr LifetimeChallangesPrizes kLifetimePrizes[] = {
    {ChallengesLifetimeEnum::ParttimeDriver, 500, 1000, DriveEasy, DriveEasyDescription, Km},
    {ChallengesLifetimeEnum::FulltimeDriver, 5000, 10000, DriveMedium, DriveMediumDescription, Km},
    {ChallengesLifetimeEnum::UltimateDriver, 50000, 100000, DriveHard, DriveHardDescription, Km},
    {ChallengesLifetimeEnum::AspiringDriver, 100, 1000, MissionEasy, MissionEasyDescription, Missions},
    {ChallengesLifetimeEnum::AccomplishedDriver, 500, 10000, MissionMedium, MissionMediumDescription, Missions},
    {ChallengesLifetimeEnum::SuperstarDriver, 5000, 100000, MissionHard, MissionHardDescription, Missions},
    {ChallengesLifetimeEnum::CarCollector, 5, 2000, UnlockRegularCar, UnlockRegularCarDescription, Cars},
    {ChallengesLifetimeEnum::SUVManiac, 5, 3000, UnlockSUVCar, UnlockSUVCarDescription, Cars},
    {ChallengesLifetimeEnum::PerformanceAddict, 5, 5000, UnlockPerformanceCar, UnlockPerformanceCarDescription, Cars},
    {ChallengesLifetimeEnum::LuxuryBoss, 5, 10000, UnlockLuxuryCar, UnlockLuxuryCarDescription, Cars},
    {ChallengesLifetimeEnum::SupercarSuperstar, 5, 15000, UnlockSuperCar, UnlockSuperCarDescription, Cars},
    {ChallengesLifetimeEnum::KingOfEverything, 5, 20000, UnlockVIPCar, UnlockVIPCarDescription, Cars},
};

/// The lifetime table as this run has it: the collectors' targets change.
struct LifetimeTable {
    // Starts as a copy of the constant table, so the collectors have a target of 5 until another
    // is set.
    std::vector<LifetimeChallangesPrizes> rows{std::begin(kLifetimePrizes), std::end(kLifetimePrizes)};
};

std::vector<LifetimeChallangesPrizes>& LifetimeRows() {
    return Global<LifetimeTable>().rows;
}

// Gives the row itself and not a copy, which is what lets `SetNumberToBeDone` write through it.
// The kind must have a row.
LifetimeChallangesPrizes& LifetimeRow(ChallengesLifetimeEnum name) {
    return *std::ranges::find(LifetimeRows(), name, &LifetimeChallangesPrizes::name);
}

} // namespace

// The span stays valid when a target is set, since rows are changed in place and none is added or
// removed here. It then shows the new target.
std::span<const LifetimeChallangesPrizes> ChallengesPrizes::GetAllLifetimeChallengeProperties() {
    return LifetimeRows();
}

const LifetimeChallangesPrizes& ChallengesPrizes::GetLifetimeChallengeProperties(ChallengesLifetimeEnum name) {
    return LifetimeRow(name);
}

int ChallengesPrizes::GetNumberToBeDone(ChallengesLifetimeEnum name) {
    return LifetimeRow(name).numberToBeDone;
}

int ChallengesPrizes::GetChallengePrize(ChallengesLifetimeEnum name) {
    return LifetimeRow(name).prize;
}

// The number is taken as it is: 8 turns the car collector's target from 5 into 8 and leaves the
// prize at 2000. It must be set before the challenges are tested, since one that is already marked
// as reached does not go back.
void ChallengesPrizes::SetNumberToBeDone(ChallengesLifetimeEnum name, int number) {
    LifetimeRow(name).numberToBeDone = number;
}

std::span<const DailyChallangesPrizes> ChallengesPrizes::GetAllDailyChallengeProperties() {
    return kDailyPrizes;
}

const DailyChallangesPrizes& ChallengesPrizes::GetDailyChallengeProperties(ChallengesDailyEnum name) {
    return *std::ranges::find(kDailyPrizes, name, &DailyChallangesPrizes::name);
}

// The type of the kind chooses between this and the lifetime overload of the same name.
int ChallengesPrizes::GetChallengePrize(ChallengesDailyEnum name) {
    return GetDailyChallengeProperties(name).prize;
}

int ChallengesPrizes::GetNumberToBeDoneStart(ChallengesDailyEnum name) {
    return GetDailyChallengeProperties(name).numberToBeDoneStart;
}

// The highest target that can be drawn, itself included; a draw with an exclusive upper bound has
// to add 1.
int ChallengesPrizes::GetNumberToBeDoneEnd(ChallengesDailyEnum name) {
    return GetDailyChallengeProperties(name).numberToBeDoneEnd;
}

} // namespace fc
