#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fc {

class TimeManager;

/// The daily reward's calendar: once every 24 hours the next of twelve prizes may be claimed, and after the twelfth
/// the calendar starts again with higher day numbers. Its progress lives in the game record; this keeps the timer.
/// Waiting longer than a day loses nothing: the next prize simply stays claimable.
class DailyRewardManager : public Component {
public:
    static constexpr int maxNumberOfDailyReward = 12;
    static constexpr double timeForDailyReward = 24 * 60 * 60; ///< Seconds.
    static constexpr std::string_view timeName = "DailyRewardTime";
    /// The reminder set after each claim.
    static constexpr std::string_view notificationId = "DAILY_REWARD";

    /// A prize has become claimable; it carries the timer's name.
    Event<const std::string&> onDailyRewardReady;

    /// Each time the title screen starts: starts or resumes the 24 hours.
    void Init();
    /// The timer's call, every half second once the day is over; only the first after a claim acts.
    void ReadyToClaimDailyReward(const std::string& name);
    /// Moves the calendar on by a day and starts the next 24 hours.
    void PrizeWasClaimed();

    TimeManager* GetTimeManager() const { return dailyRewardTimeManager.Get(); }
    void TriggerDailyRewardReadyEvent(const std::string& name) { onDailyRewardReady.Raise(name); }

private:
    bool readyToClaim = false;
    Ref<TimeManager> dailyRewardTimeManager;
};

} // namespace fc
