/*
 * Converts between seconds since 1970 and UTC text, and supplies the current time from the system
 * clock or a simulated one. Both kinds of clock share one global state, which Advance shifts.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Global.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace fc {
namespace {

struct ClockState {
    bool simulated = false;
    // Added to the system time normally; when simulated, it is the whole time.
    double offsetSeconds = 0;
};

} // namespace

std::string DateTime::ToText() const {
    using namespace std::chrono;
    // Rounding to milliseconds before the split lets a carry reach every field: 59.9996 seconds
    // become 00:01:00.000, not 60.000.
    const sys_time<milliseconds> moment{milliseconds{std::llround(seconds * 1000)}};
    // Floor rounds down before 1970 too, so the time of day is never negative: -1 second gives
    // 23:59:59 on 1969-12-31.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss time{moment - midnight};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    const int fields = std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3u", &year, &month, &day, &hour,
                                   &minute, &second, &millisecond);
    const std::chrono::year_month_day date{std::chrono::year(int(year)), std::chrono::month(month),
                                           std::chrono::day(day)};
    // Six fields are enough, since the milliseconds are optional and stay 0. The date check knows
    // month lengths and leap years, so 30 February is refused.
    if (fields < 6 || year > 9999 || !date.ok() || hour > 23 || minute > 59 || second > 59 || millisecond > 999)
        return std::nullopt;
    const auto wholeDays = static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count());
    // Day 1 at 01:00 gives (24 + 1) * 3600 = 90000 seconds.
    return DateTime{((wholeDays * 24 + hour) * 60 + minute) * 60 + second + millisecond / 1000.0};
}

namespace WallClock {

DateTime Now() {
    const ClockState& state = Global<ClockState>();
    const std::chrono::duration<double> system = std::chrono::system_clock::now().time_since_epoch();
    // A simulated clock stands still between calls to Advance.
    return {state.offsetSeconds + (state.simulated ? 0 : system.count())};
}

void Simulate(DateTime start) {
    Global<ClockState>() = {true, start.seconds};
}

void Advance(double seconds) {
    Global<ClockState>().offsetSeconds += seconds;
}

bool IsSimulated() {
    return Global<ClockState>().simulated;
}

} // namespace WallClock
} // namespace fc
