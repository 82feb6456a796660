#pragma once

#include "game/career/DailyChallanges.h"
#include "game/core/text/TextIds.h"

#include <span>

namespace fc {

/// A kind of daily challenge: the range its target is drawn from, its prize in money and its texts.
struct DailyChallangesPrizes {
    ChallengesDailyEnum name;
    int numberToBeDoneStart;
    int numberToBeDoneEnd; ///< Included.
    int prize;
    TextIds title;
    TextIds description;
    TextIds units;
};

/// A lifetime challenge: its target, its prize in money and its texts.
struct LifetimeChallangesPrizes {
    ChallengesLifetimeEnum name;
    int numberToBeDone;
    int prize;
    TextIds title;
    TextIds description;
    TextIds units;
};

/// The tables of every challenge, one row a kind, so that a lookup always finds its row.
class ChallengesPrizes {
public:
    static std::span<const LifetimeChallangesPrizes> GetAllLifetimeChallengeProperties();
    static const LifetimeChallangesPrizes& GetLifetimeChallengeProperties(ChallengesLifetimeEnum name);
    static int GetNumberToBeDone(ChallengesLifetimeEnum name);
    static int GetChallengePrize(ChallengesLifetimeEnum name);
    /// In memory only: the collectors' targets follow the catalogue, and are set at every start.
    static void SetNumberToBeDone(ChallengesLifetimeEnum name, int number);

    static std::span<const DailyChallangesPrizes> GetAllDailyChallengeProperties();
    static const DailyChallangesPrizes& GetDailyChallengeProperties(ChallengesDailyEnum name);
    static int GetChallengePrize(ChallengesDailyEnum name);
    static int GetNumberToBeDoneStart(ChallengesDailyEnum name);
    static int GetNumberToBeDoneEnd(ChallengesDailyEnum name);
};

} // namespace fc
