#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text handling that is the same in every locale.

namespace fc {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

/// The whole text, apart from surrounding white space, must be the number, and a float must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// 1234567 gives "1,234,567".
std::string FormatThousands(std::int64_t value, std::string_view separator = ",");
/// "mm:ss" and "hh:mm:ss" of whole seconds; the first field does not wrap, and a negative time reads as zero.
std::string FormatMinutesSeconds(double seconds);
std::string FormatHoursMinutesSeconds(double seconds);

} // namespace fc
