/*
 * Walks UTF-8 text by characters rather than bytes; counting and cutting both step through
 * NextCharacter, so they agree on where characters end, malformed bytes included.
 */
#include "engine/ui/text/Unicode.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/utf8.h>

namespace fc::ui {

// The offset must lie below the text's size, since the macro reads a byte before any check.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
    return static_cast<char32_t>(character);
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        NextCharacter(text, offset);
    return count;
}

// Cuts at a character's end: two characters of "héllo" are three bytes.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count)
        NextCharacter(text, offset);
    return text.substr(0, offset);
}

std::string ToUpper(std::string_view text, const char* language) {
    std::string result;
    icu::StringByteSink sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    icu::CaseMap::utf8ToUpper(language, 0, {text.data(), static_cast<std::int32_t>(text.size())}, sink, nullptr,
                              status);
    // A failed conversion returns the text unchanged.
    return U_SUCCESS(status) ? result : std::string(text);
}

} // namespace fc::ui
