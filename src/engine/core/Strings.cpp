/*
 * Splits, trims, parses and formats text without consulting the locale. The parsers share one
 * template that trims first, and the time formats share one conversion to whole seconds.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fc {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    Number value{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    // Reaching the end rejects "12px", the error code rejects empty and out-of-range text, and
    // isfinite rejects "inf" and "nan", which from_chars accepts for floats.
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::int64_t WholeSeconds(double seconds) {
    // NaN fails the comparison and gives 0. The cap keeps the cast within 64 bits; fractions are
    // cut, so 59.9 gives 59.
    return seconds > 0 ? std::int64_t(std::min(seconds, 1e15)) : 0;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The remainder is a piece even when empty, so n separators give n + 1 pieces and empty text
    // gives one.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 and would never advance, so the text is then returned
    // unchanged. Replacements are not searched again: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string FormatThousands(std::int64_t value, std::string_view separator) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so that an insertion does not shift the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567". The sign is not counted as a digit: -123456
    // gets one separator.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, separator);
    return text;
}

std::string FormatMinutesSeconds(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string FormatHoursMinutesSeconds(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    // 3725 seconds give "01:02:05" here and "62:05" in the minutes form.
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

} // namespace fc
