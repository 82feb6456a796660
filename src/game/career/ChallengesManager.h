#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/career/DailyChallanges.h"

namespace fc {

class TimeManager;

/// Keeps today's three challenges and their 24-hour period, draws the next set when the period ends, and decides
/// when a daily or a lifetime challenge is reached. It lives on the game's root object for the whole run.
///
/// Nobody calls it for each action: where a counted action happens, the code raises its counter in
/// `savedChallenges` and then calls `TriggerDailyChallengesUpdateEvent` (or the lifetime one, after a ride or when
/// the owned cars change). The manager then marks what is met as ready to claim, and the HUD announces it. The
/// challenges popup pays the prizes.
class ChallengesManager : public Component {
public:
    static constexpr double timeForDailyChallenges = 24 * 60 * 60; ///< Seconds.
    static constexpr int dailyChallengesNumber = 3;
    /// The name of the period's timer, and of its start in the player record.
    static constexpr std::string_view timeName = "DailyChallengesTime";

    /// A new period has begun, with a new set; it carries the manager's object's name.
    Event<const std::string&> onDailyChallengesReset;
    static inline Event<> onDailyChallengesUpdateEvent;
    static inline Event<> onLifetimeChallengesUpdateEvent;

    /// Today's set and the period's counters. Other code raises the counters directly.
    DailyChallanges savedChallenges;
    /// The period's timer; empty for the tenth of a second between one period and the next.
    Ref<TimeManager> savedChallengesTimeManager;

    /// Once, at start-up: loads the record, draws a set or resumes the period, and finds what was met meanwhile.
    void Initialize();

    /// What a finished ride adds, once its result has been shown: its kilometres and one ride of its kind, then both
    /// tests. `uber` is a ride-hailing ride; the others count as taxi rides.
    void CountCompletedRide(float kilometres, bool uber);

    static void TriggerDailyChallengesUpdateEvent() { onDailyChallengesUpdateEvent.Raise(); }
    static void TriggerLifetimeChallengesUpdateEvent() { onLifetimeChallengesUpdateEvent.Raise(); }
    void TriggerDailyChallengesResetEvent(const std::string& name) { onDailyChallengesReset.Raise(name); }

    const std::vector<ChallengeDailyProperties>& GetDailyChallanges() const { return savedChallenges.dailyChallenges; }
    /// Moves today's challenge of that kind on to `state`, and saves. A challenge never goes back, and only one that
    /// is ready can be claimed: gives whether the change was made.
    bool ChangeDailyChallangeState(ChallengesDailyEnum name, ChallengeState state);
    /// Adds to the shown progress of today's challenge of that kind, if there is one; saves either way.
    void SetNumberDoneDailyChallange(ChallengesDailyEnum name, float value);
    /// Replaces the record, as after loading a cloud copy, and saves. The period runs on. A record that the game could
    /// not have written gives way to a fresh set.
    void SetChallengesSavedProperties(DailyChallanges deserializedData);
    void SaveChallengesChanges() const;
    TimeManager* GetTimeManager() const { return savedChallengesTimeManager.Get(); }

    /// Ends the period: a fresh record with a new set, and a tenth of a second later the next period's timer.
    void GenerateDailyChallenges(const std::string& name);
    void CreateNewTime();

private:
    /// Three different kinds with targets from the table, and no negative count.
    static bool IsSound(const DailyChallanges& record);
    void StartPeriodTimer();
    /// Marks every open daily challenge whose counter has reached its target.
    void CheckDailyChallenges();
    void CheckLifetimeChallenges();

    bool initialized = false;
};

} // namespace fc
