/*
 * Turns an offence and the client's personality into a fine and a penalty score.
 * PenaltyManager_onPenalty adds up the score, while CalculateScore looks up the row, shows the
 * message, takes the money and reports it to analytics. CalculateScore therefore does far more
 * than compute: each call charges the player again.
 */
#include "game/career/scoring/PenaltyManager.h"

#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/hud/InGameInterface.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

#include <fmt/format.h>

namespace fc {
namespace {

// The columns follow the field order of Row: three fines, then two scores. Killing a pedestrian
// costs 40 and 3 points with a Hurried client, 60 and 10 with a Sensitive one, and 50 and 10 with
// any other.
constexpr PenaltyManager::Row kRows[] = {
    {PenaltyReason::HitMan, 20, 40, 30, 1, 3},  {PenaltyReason::KillMan, 40, 60, 50, 3, 10},
    {PenaltyReason::HitCar, 20, 30, 20, 1, 1},  {PenaltyReason::HitMotorcycle, 20, 30, 20, 2, 2},
    {PenaltyReason::HighSpeed, 0, 10, 0, 0, 0},
};
// Used in place of the score columns for speeding, which are 0 in the table.
constexpr int kSensitiveSpeedingScore = 2;

struct Notice {
    TextIds text;
    MessageInfoType kind;
};

// Hitting a car and hitting a motorcycle share the accident notice.
Notice NoticeOf(PenaltyReason reason) {
    switch (reason) {
        case PenaltyReason::HitMan: return {TextIds::PedestrianHit, MessageInfoType::PedestrianHit};
        case PenaltyReason::KillMan: return {TextIds::PedestrianKilled, MessageInfoType::PedestrianKill};
        case PenaltyReason::HighSpeed: return {TextIds::SpeedTooHigh, MessageInfoType::HighSpeed};
        default: break;
    }
    return {TextIds::Accident, MessageInfoType::Accident};
}

} // namespace

// Null means that the reason has no row, which CalculateScore treats as free of charge.
const PenaltyManager::Row* PenaltyManager::RowOf(PenaltyReason reason) {
    for (const Row& row : kRows)
        if (row.reason == reason)
            return &row;
    return nullptr;
}

void PenaltyManager::PenaltyManager_onPenalty(PenaltyReason reason, Personality personality) {
    penaltyScore += CalculateScore(reason, personality);
}

int PenaltyManager::CalculateScore(PenaltyReason reason, Personality personality) {
    const Row* row = RowOf(reason);
    // On this return and the next, message and moneyPenalty keep the values of the last penalty
    // that was charged.
    if (!row)
        return 0;
    const bool hurried = personality == Personality::Hurried;
    const bool sensitive = personality == Personality::Sensitive;
    // Only a Sensitive client minds the speed.
    if (reason == PenaltyReason::HighSpeed && !sensitive)
        return 0;

    const Notice notice = NoticeOf(reason);
    message = TextLoaderManager::GetText(notice.text);
    moneyPenalty = hurried ? row->fineHurried : sensitive ? row->fineSensitive : row->fineOther;
    const std::string fine = GeneralFunctions::ColoredText(fmt::format(" -{}", moneyPenalty), Color{1, 0, 0, 1});
    // The fine's text starts with a space of its own, so the joined form has one space before the
    // amount and the other form has two.
    const bool joined = reason == PenaltyReason::KillMan && !hurried;
    InGameInterface::TriggerShowMessageEvent(joined ? message + fine : message + " " + fine, notice.kind);

    // Without a GameManager no money is taken, but the message, the analytics event and the score
    // still go ahead.
    if (GameManager* game = GameManager::Instance()) {
        GameStatusTracker& status = game->GameStatus();
        // The balance is not checked first, so it can drop below zero: 30 less a fine of 50 leaves
        // -20.
        status.SetTotalMoney(status.TotalMoney() - moneyPenalty);
        status.SaveGameStatus(false);
    }
    FirebaseManager::SendSinkEvent(FirebaseItemSinkModel("gameplay", EnumName(notice.text), moneyPenalty, "money"));
    if (reason == PenaltyReason::HighSpeed)
        return kSensitiveSpeedingScore;
    return hurried ? row->scoreHurried : row->scoreOther;
}

} // namespace fc
