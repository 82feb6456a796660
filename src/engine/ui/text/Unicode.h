#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fc::ui {

/// Reads the UTF-8 character at `offset` and moves past it. Malformed bytes read as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
std::size_t CountCharacters(std::string_view text);
/// The first `count` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count);
/// Upper case by the rules of a language ("tr" dots its capital I); "" for the general rules.
std::string ToUpper(std::string_view text, const char* language = "");

} // namespace fc::ui
