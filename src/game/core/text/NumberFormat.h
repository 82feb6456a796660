#pragma once

#include <cstdint>
#include <string>

namespace fc {

/// A whole number grouped in thousands as the current language writes it: "1,234,567" in English, "1.234.567" in
/// German, "1 234 567" in French.
std::string FormatNumber(std::int64_t value);
/// A number with that many places after the current language's decimal mark: "3.71" in English, "3,71" in German.
std::string FormatDecimal(double value, int places);

} // namespace fc
