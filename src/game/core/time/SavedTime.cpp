/*
 * Converts moments, held as seconds from 1970, to and from the tick counts and texts of the saves.
 * FormatSerial and ParseSerial are a pair: one sets the top bit, which makes the written number
 * negative, and the other masks it off again.
 */
#include "game/core/time/SavedTime.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <limits>

namespace fc {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kTicksBefore1970 = 719'162 * kSecondsPerDay * kTicksPerSecond;
constexpr std::int64_t kTicksBeforeYear10000 = 3'652'059 * kSecondsPerDay * kTicksPerSecond;
constexpr std::int64_t kLocalMark = std::numeric_limits<std::int64_t>::min();
// Keeps the lower 62 bits, clearing the mark and the bit below it.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

} // namespace

std::int64_t ToTicks(DateTime moment) {
    return kTicksBefore1970 + std::llround(moment.seconds * kTicksPerSecond);
}

DateTime FromTicks(std::int64_t ticks) {
    // Whole seconds are subtracted as integers and the fraction is added last, because present-day
    // tick counts are too large for a double to hold exactly.
    const std::int64_t wholeSeconds = ticks / kTicksPerSecond - kTicksBefore1970 / kTicksPerSecond;
    return {static_cast<double>(wholeSeconds) + static_cast<double>(ticks % kTicksPerSecond) / kTicksPerSecond};
}

std::string FormatSerial(DateTime moment) {
    return std::to_string(ToTicks(moment) | kLocalMark);
}

std::optional<DateTime> ParseSerial(std::string_view text) {
    std::int64_t serial = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), serial);
    const std::int64_t ticks = serial & kTickBits;
    // The number must use up the whole text, so "12x" gives nothing, as does an empty text.
    if (error != std::errc{} || end != text.end() || ticks >= kTicksBeforeYear10000)
        return std::nullopt;
    return FromTicks(ticks);
}

std::string FormatDuration(double seconds) {
    // Rounding to ticks comes first, so that 59.99999999 carries over to "00:01:00". A value of
    // 90061.5 gives "1.01:01:01.5000000".
    const std::int64_t ticks = std::llround(std::abs(seconds) * kTicksPerSecond);
    const std::int64_t whole = ticks / kTicksPerSecond;
    std::string text = seconds < 0 ? "-" : "";
    if (whole >= kSecondsPerDay)
        text += fmt::format("{}.", whole / kSecondsPerDay);
    text += fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    if (ticks % kTicksPerSecond != 0)
        text += fmt::format(".{:07}", ticks % kTicksPerSecond);
    return text;
}

} // namespace fc
