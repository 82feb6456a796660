#pragma once

#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"

namespace fc {

/// A named countdown on the wall clock. Its start is kept in the player record, so it runs on while the game is
/// closed. Durations are in seconds. Made by `TimeManagerWrapper`.
class TimeManager : public Component {
public:
    /// Takes the timer's name. Timers outlive scenes: wrap a screen's callback in `WhileAlive`.
    using Callback = std::function<void(const std::string& name)>;

    /// With `writeInSave` the countdown starts, and may expire, before this returns.
    void Init(std::string name, double duration, Callback callback, bool writeInSave, bool autoDestroy);
    /// Loads or stamps the start, and counts down from there.
    void InitWriteInSave(bool autoDestroy);
    /// Replaces the running countdown. Without `autodestroy` an expired timer calls back every half second.
    void CheckIfTimeExpire(bool autodestroy);
    /// With `autodestroy`, forgets the saved start and ends the timer; does not call back.
    void TimeExipre(bool autodestroy);

    bool CheckIfExistInSave() const;
    /// Stamps now as the saved start.
    void SaveTime(const std::string& name);
    /// The saved start; stamps now when there is none that can be read.
    DateTime LoadTime(const std::string& name);

    /// Seconds since the end: negative while the timer runs.
    double GetRemainingTimeSpan() const;
    /// "hh:mm:ss", without the whole days.
    std::string GetRemainingTime() const;
    int GetRemainingDays() const;
    int GetRemainingHours() const;   ///< 0 to 23.
    int GetRemainingMinutes() const; ///< 0 to 59.
    int GetRemainingSeconds() const; ///< 0 to 59.
    static double SubstractTime(DateTime oldTime);

private:
    Routine CountDown(bool autodestroy);
    bool HasExpired() const;
    std::int64_t WholeSecondsFromEnd() const;

    Callback OnCompleteMethod;
    DateTime savedTime;
    double expireTime = 0;
    std::string saveName;
};

} // namespace fc
