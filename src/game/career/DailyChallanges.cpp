/*
 * Maps each kind of daily challenge to the tally that decides it, and looks up today's entry of a
 * kind.
 */
#include "game/career/DailyChallanges.h"

#include <algorithm>

namespace fc {

float DailyChallanges::Counter(ChallengesDailyEnum kind) const {
    // Whole counts become floats so that they share a return type with the kilometres. A new kind
    // needs a case here, or its counter reads 0.
    switch (kind) {
        case ChallengesDailyEnum::DriveDistance: return kmDriveNumber;
        case ChallengesDailyEnum::CompleteTaxiMissions: return static_cast<float>(taxiMissionNumber);
        case ChallengesDailyEnum::CompletePrivateMissions: return static_cast<float>(privateMissionNumber);
        case ChallengesDailyEnum::RefillCar: return static_cast<float>(refillNumber);
        case ChallengesDailyEnum::RepairCar: return static_cast<float>(repairNumber);
        case ChallengesDailyEnum::CleanCar: return static_cast<float>(washNumber);
        case ChallengesDailyEnum::ChangeColor: return static_cast<float>(changeColorNumber);
        case ChallengesDailyEnum::ChangeRims: return static_cast<float>(changeRimsNumber);
        case ChallengesDailyEnum::ChangeLicensePlate: return static_cast<float>(changeLicensePlateNumber);
        case ChallengesDailyEnum::SmashToilet: return static_cast<float>(smashToiletsNumber);
    }
    return 0;
}

ChallengeDailyProperties* DailyChallanges::Find(ChallengesDailyEnum kind) {
    // The pointer goes into the vector, so it holds until the set is redrawn or resized.
    const auto found = std::ranges::find(dailyChallenges, kind, &ChallengeDailyProperties::challengeName);
    return found != dailyChallenges.end() ? &*found : nullptr;
}

const ChallengeDailyProperties* DailyChallanges::Find(ChallengesDailyEnum kind) const {
    // The other overload changes nothing, so borrowing it through a cast keeps this object const.
    return const_cast<DailyChallanges*>(this)->Find(kind);
}

} // namespace fc
