#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/career/ClientProfile.h"
#include "game/career/PenaltyReason.h"

#include <string>

namespace fc {

/// The ride's penalty score and the fines. A fine is taken from the balance at once, however large.
class PenaltyManager : public Component {
public:
    /// What a reason costs: the fine with a Hurried, a Sensitive and any other client, and the score with a Hurried
    /// and any other. Speeding costs only with a Sensitive client; a red light costs nothing.
    struct Row {
        PenaltyReason reason;
        int fineHurried, fineSensitive, fineOther;
        int scoreHurried, scoreOther;
    };
    static const Row* RowOf(PenaltyReason reason);

    void PenaltyManager_onPenalty(PenaltyReason reason, Personality personality);
    /// Fines, tells the HUD and gives the score to add.
    int CalculateScore(PenaltyReason reason, Personality personality);
    void ResetPenaltyScore() { penaltyScore = 0; }
    int GetPenaltyScore() const { return penaltyScore; }

    int penaltyScore = 0;
    std::string message;
    int moneyPenalty = 0;
};

} // namespace fc
