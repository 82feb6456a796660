/*
 * Writes numbers with the marks of the current language, from a table indexed by the language's
 * number. Its rows must keep the order of the enumeration.
 */
#include "game/core/text/NumberFormat.h"

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "game/core/text/TextLoaderManager.h"

#include <fmt/core.h>

#include <array>

namespace fc {
namespace {

struct NumberMarks {
    const char* thousands;
    char decimal;
};

/// In the order of `SuportedLanguages`.
constexpr std::array<NumberMarks, 10> kMarks{{
    {",", '.'}, // EN
    {" ", ','}, // FR
    {".", ','}, // ES
    {".", ','}, // DE
    {".", ','}, // IT
    {".", ','}, // PT
    {" ", ','}, // RU
    {".", ','}, // TR
    {",", '.'}, // CN
    {",", '.'}, // KR
}};

const NumberMarks& Marks() {
    return kMarks.at(ToInt(TextLoaderManager::GetCurrentLanguage()));
}

} // namespace

std::string FormatNumber(std::int64_t value) {
    return FormatThousands(value, Marks().thousands);
}

std::string FormatDecimal(double value, int places) {
    std::string text = fmt::format("{:.{}f}", value, places);
    // The format gives a point whatever the locale, so one swap is enough: 3.714 with two places
    // is "3.71", then "3,71" in German. With zero places there is no point to swap.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text[point] = Marks().decimal;
    return text;
}

} // namespace fc
