#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// A moment on the calendar.
struct DateTime {
    /// Since 1970-01-01 00:00 UTC.
    double seconds = 0;

    /// "2026-12-26T18:20:51.250Z".
    std::string ToText() const;
    /// Reads what ToText writes; the fraction and the Z may be missing.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(double laterSeconds) const { return {seconds + laterSeconds}; }
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on <=>
};

/// Real time, which goes on while the game is closed.
namespace WallClock {

DateTime Now();
/// Leaves the system clock: from here on the time moves only with frames and with Advance.
void Simulate(DateTime start);
/// Moves the clock on, simulated or not.
void Advance(double seconds);
bool IsSimulated();

} // namespace WallClock
} // namespace fc
