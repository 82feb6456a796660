#pragma once

#include "engine/core/WallClock.h"

#include <cstdint>

namespace fc {

// How moments and durations are written in the saves.

/// Steps of 100 ns since 1 January of year 1.
std::int64_t ToTicks(DateTime moment);
DateTime FromTicks(std::int64_t ticks);

/// The ticks as a decimal number, with the top bit set.
std::string FormatSerial(DateTime moment);
/// Nothing for a text that is no such number or lies beyond the year 9999.
std::optional<DateTime> ParseSerial(std::string_view text);

/// [-][d.]hh:mm:ss[.fffffff]
std::string FormatDuration(double seconds);

} // namespace fc
