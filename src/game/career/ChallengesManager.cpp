/*
 * Runs the daily challenges from the draw to the claim, and tests the lifetime ones against the
 * player's statistics. `Initialize` loads the record, and either resumes its period or draws a new
 * set; from then on the two static events lead to `CheckDailyChallenges` and
 * `CheckLifetimeChallenges`. The end of a period leads to `GenerateDailyChallenges`, and after a
 * short delay to `CreateNewTime`, which starts the next timer. The daily state is all in
 * `savedChallenges`, which is written to storage after changes made here; the lifetime state
 * belongs to the `GameStatusTracker`.
 */
#include "game/career/ChallengesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/RecordJson.h"
#include "game/career/ChallengesPrizes.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/time/SavedTime.h"
#include "game/core/time/TimeManager.h"
#include "game/core/time/TimeManagerWrapper.h"
#include "game/hud/InGameInterface.h"
#include "game/outreach/GameServiceNames.h"
#include "services/Services.h"

#include <cmath>

namespace fc {
namespace {

constexpr std::string_view kChallengePath = "/Challenges";
/// Between the end of one period and the timer of the next.
constexpr float kNewTimeDelaySeconds = 0.1f;

/// The catalogue category whose owned cars each collector challenge counts.
constexpr std::pair<ChallengesLifetimeEnum, CarCategory> kCollectors[] = {
    {ChallengesLifetimeEnum::CarCollector, CarCategory::Regular},
    {ChallengesLifetimeEnum::SUVManiac, CarCategory::SUV},
    {ChallengesLifetimeEnum::PerformanceAddict, CarCategory::Performance},
    {ChallengesLifetimeEnum::LuxuryBoss, CarCategory::Luxury},
    {ChallengesLifetimeEnum::SupercarSuperstar, CarCategory::Supercar},
    {ChallengesLifetimeEnum::KingOfEverything, CarCategory::Hypercar},
};

GameStatusTracker& GameStatus() {
    return GameManager::Instance()->GameStatus();
}

/// What a lifetime challenge measures, as it stands now.
float LifetimeStatistic(ChallengesLifetimeEnum name) {
    using enum ChallengesLifetimeEnum;
    // The three driver challenges share one statistic and so do the three mission ones; they
    // differ just in their targets. A kind that is in neither group nor in `kCollectors` measures
    // 0.
    switch (name) {
        case ParttimeDriver:
        case FulltimeDriver:
        case UltimateDriver: return GameStatus().DistanceTraveled();
        case AspiringDriver:
        case AccomplishedDriver:
        case SuperstarDriver:
            return static_cast<float>(GameStatus().TaxiMissionsDone() + GameStatus().PrivateMissionsDone());
        default:
            for (const auto& [collector, category] : kCollectors)
                if (collector == name)
                    return static_cast<float>(CarDealer::GetCarsOfType(category));
            return 0;
    }
}

void Announce(TextIds title) {
    InGameInterface::TriggerShowMessageEvent(TextLoaderManager::GetText(title), MessageInfoType::Challenge);
}

} // namespace

void ChallengesManager::Initialize() {
    // A second call would add the listeners again, and each event would then run its check twice.
    if (std::exchange(initialized, true))
        return;
    savedChallenges = {};
    if (LoadRecord(kChallengePath, savedChallenges))
        Log::Info("Challenges Loaded");
    // An empty list fails this test too, but it is the normal state of a first start, so just a
    // filled one is worth a warning. Both end as an empty record, for which a set is drawn below.
    if (!IsSound(savedChallenges)) {
        if (!savedChallenges.dailyChallenges.empty())
            Log::Warning("Today's challenges made no sense; drawing new ones");
        savedChallenges = {};
    }
    if (savedChallenges.dailyChallenges.empty())
        GenerateDailyChallenges(std::string(timeName));
    else
        StartPeriodTimer();

    onDailyChallengesUpdateEvent.Add(this, &ChallengesManager::CheckDailyChallenges);
    onLifetimeChallengesUpdateEvent.Add(this, &ChallengesManager::CheckLifetimeChallenges);

    // The real targets must be in place before the first lifetime check below. Otherwise a
    // collector would be judged by the table's 5, and five cars would be enough in a category of
    // eight.
    for (const auto& [collector, category] : kCollectors)
        ChallengesPrizes::SetNumberToBeDone(collector, CarDefaults::GetNrOfCarsFromCategory(category));

    // These work through the listeners added above, so they must come after them.
    TriggerDailyChallengesUpdateEvent();
    TriggerLifetimeChallengesUpdateEvent();
}

void ChallengesManager::StartPeriodTimer() {
    const auto expired = WhileAlive(this, [this](const std::string& name) { GenerateDailyChallenges(name); });
    savedChallengesTimeManager = GameManager::Instance()->TimeManagerWrapper().CreateNewTimeManager(
        std::string(timeName), timeForDailyChallenges, expired, true, true, true);
}

void ChallengesManager::GenerateDailyChallenges(const std::string& /*name*/) {
    // This clears the period's counters along with the set, so nothing done earlier counts towards
    // the new targets.
    savedChallenges = {};
    // Dice of its own, thrown by the moment of the draw, so that drawing a set leaves the game's own dice, and so the
    // traffic of the next drive, as they were.
    Rng dice(static_cast<std::uint64_t>(ToTicks(WallClock::Now())));
    std::vector<ChallengesDailyEnum> pool = EnumValues<ChallengesDailyEnum>();
    for (int i = 0; i < dailyChallengesNumber; ++i) {
        // The upper bound of `Range` is exclusive, so the pool's size is the right one to give.
        const auto picked = pool.begin() + dice.Range(0, static_cast<int>(pool.size()));
        // The kind is copied before the erase, which makes `picked` invalid. Taking it out of the
        // pool is what keeps the three kinds different.
        const ChallengesDailyEnum kind = *picked;
        pool.erase(picked);
        // The table's end is a possible target, hence the + 1: 10 to 20 kilometres is drawn as
        // `Range(10, 21)`, and a row of 1 to 1 gives 1 each time.
        const int target = dice.Range(ChallengesPrizes::GetNumberToBeDoneStart(kind),
                                      ChallengesPrizes::GetNumberToBeDoneEnd(kind) + 1);
        savedChallenges.dailyChallenges.push_back({kind, 0, target, ChallengeState::InProgress});
    }
    SaveChallengesChanges();
    Invoke("CreateNewTime", kNewTimeDelaySeconds, [this] { CreateNewTime(); });
}

void ChallengesManager::CreateNewTime() {
    // A day that ended early (a cloud copy, say) leaves no second timer behind.
    if (savedChallengesTimeManager)
        savedChallengesTimeManager->TimeExipre(true);
    StartPeriodTimer();
    // Raised after the timer has started, so that listeners can already ask for the new one.
    onDailyChallengesReset.Raise(Owner().Name());
}

// The caller names the counter by a pointer to member, so one body serves them all. The event's
// check then compares it with the target and saves it; the shown progress in `numberDone` is not
// touched. Without a game manager the action is not counted.
void ChallengesManager::CountDailyAction(int DailyChallanges::*counter) {
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    ++(game->ChallengesManager().savedChallenges.*counter);
    TriggerDailyChallengesUpdateEvent();
}

// A private ride of 4.2 km adds 4.2 to the kilometre counter and 1 to the private rides, which
// decide whether a target is met, and the same amounts to the shown progress of those two kinds if
// they are in today's set. The lifetime check reads the game status instead, so the ride counts
// there just if the status already includes it.
void ChallengesManager::CountCompletedRide(float kilometres, bool uber) {
    savedChallenges.kmDriveNumber += kilometres;
    ++(uber ? savedChallenges.privateMissionNumber : savedChallenges.taxiMissionNumber);
    SetNumberDoneDailyChallange(ChallengesDailyEnum::DriveDistance, kilometres);
    SetNumberDoneDailyChallange(
        uber ? ChallengesDailyEnum::CompletePrivateMissions : ChallengesDailyEnum::CompleteTaxiMissions, 1);
    TriggerDailyChallengesUpdateEvent();
    TriggerLifetimeChallengesUpdateEvent();
}

bool ChallengesManager::ChangeDailyChallangeState(ChallengesDailyEnum name, ChallengeState state) {
    ChallengeDailyProperties* challenge = savedChallenges.Find(name);
    // Relies on the states being ordered by progress. Repeating a state is refused as well, so a
    // second claim gives false.
    if (!challenge || state <= challenge->completed)
        return false;
    // Keeps a challenge from jumping from in progress straight to claimed.
    if (state == ChallengeState::Claimed && challenge->completed != ChallengeState::ReadyToClaim)
        return false;
    challenge->completed = state;
    SaveChallengesChanges();
    return true;
}

void ChallengesManager::SetNumberDoneDailyChallange(ChallengesDailyEnum name, float value) {
    // The sum is not capped, so the progress can pass the target.
    if (ChallengeDailyProperties* challenge = savedChallenges.Find(name))
        challenge->numberDone += value;
    SaveChallengesChanges();
}

void ChallengesManager::SetChallengesSavedProperties(DailyChallanges deserializedData) {
    if (!IsSound(deserializedData)) {
        Log::Warning("The copy of today's challenges made no sense; drawing new ones");
        GenerateDailyChallenges(std::string(timeName));
        return;
    }
    // No check runs here: a target that the copy's counters already reach is marked at the next
    // daily event.
    savedChallenges = std::move(deserializedData);
    SaveChallengesChanges();
}

// The targets are compared with the present table, so after a change to its ranges a saved set may
// fail: a distance of 20 km would no longer pass if the row ended at 15. The set is then drawn
// anew and the period's counters start from 0.
bool ChallengesManager::IsSound(const DailyChallanges& record) {
    const auto& list = record.dailyChallenges;
    if (list.size() != static_cast<std::size_t>(dailyChallengesNumber))
        return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ChallengeDailyProperties& challenge = list[i];
        const DailyChallangesPrizes& row = ChallengesPrizes::GetDailyChallengeProperties(challenge.challengeName);
        // `isfinite` is needed beside the sign test, because NaN < 0 is false and NaN would pass.
        if (challenge.numberToBeDone < row.numberToBeDoneStart || challenge.numberToBeDone > row.numberToBeDoneEnd ||
            !std::isfinite(challenge.numberDone) || challenge.numberDone < 0)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (list[j].challengeName == challenge.challengeName)
                return false;
    }
    // The counters of all kinds are tested, also of those that are not in today's set.
    for (const ChallengesDailyEnum kind : EnumValues<ChallengesDailyEnum>())
        if (!std::isfinite(record.Counter(kind)) || record.Counter(kind) < 0)
            return false;
    return true;
}

void ChallengesManager::SaveChallengesChanges() const {
    // A failed save is just logged; the game goes on with the record in memory.
    if (const SaveResult result = SaveRecord(kChallengePath, savedChallenges); !result)
        Log::Error("{}", result.message);
}

void ChallengesManager::CheckDailyChallenges() {
    for (ChallengeDailyProperties& challenge : savedChallenges.dailyChallenges) {
        // A challenge is announced once, since it leaves this state when its target is met.
        if (challenge.completed != ChallengeState::InProgress)
            continue;
        // Whether it is met goes by the period's counter; the progress shown is what the finished rides added.
        const float counter = savedChallenges.Counter(challenge.challengeName);
        if (challenge.challengeName == ChallengesDailyEnum::CompletePrivateMissions)
            Log::Info("Private missions today: {}", savedChallenges.privateMissionNumber);
        if (counter >= static_cast<float>(challenge.numberToBeDone)) {
            challenge.completed = ChallengeState::ReadyToClaim;
            Announce(ChallengesPrizes::GetDailyChallengeProperties(challenge.challengeName).title);
        }
    }
    // The counters were raised directly: this is where they reach the file.
    SaveChallengesChanges();
}

void ChallengesManager::CheckLifetimeChallenges() {
    GameStatusTracker& status = GameStatus();
    bool measuredAnew = false;
    for (const ChallengesLifetimeEnum name : EnumValues<ChallengesLifetimeEnum>()) {
        auto& list = status.GetLifetimeChallenges().lifetimeChallenges;
        const auto entry = std::ranges::find(list, name, &ChallengeLifetimeProperties::challengeName);
        if (entry == list.end() || entry->completed != ChallengeState::InProgress)
            continue;
        const float measured = LifetimeStatistic(name);
        measuredAnew |= measured != entry->numberDone;
        // The statistic replaces the old value and is not added to it, so the check can run any
        // number of times without counting twice.
        entry->numberDone = measured;
        if (entry->numberDone < static_cast<float>(ChallengesPrizes::GetNumberToBeDone(name)))
            continue;
        // `entry` is not used after this call, so it does not matter here whether the call touches
        // the list.
        status.ChangeLifetimeChallangeState(name, ChallengeState::ReadyToClaim);
        Announce(ChallengesPrizes::GetLifetimeChallengeProperties(name).title);
        // The cast goes by number: a challenge and its achievement must have the same value in
        // both enums, so adding or moving a name in one needs the same change in the other.
        services::Get().gameServices->SubmitAchievement(EnumName(static_cast<AchievementNames>(name)));
    }
    // The progress goes straight into the record, which does not notice that change by itself.
    status.SaveGameStatus(measuredAnew);
}

} // namespace fc
