/*
 * Takes a command line apart by shrinking a view of what is still unread. That view is kept
 * trimmed, so a word starts at its first character, and it owns no text, so the line must outlive
 * this object.
 */
#include "drive/Arguments.h"

#include "drive/Session.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <utility>

namespace fc::drive {

Arguments::Arguments(std::string_view line) : unread(Trim(line)) {}

std::string Arguments::Word(std::string_view what) {
    std::string word(unread.substr(0, unread.find_first_of(" \t")));
    if (word.empty())
        throw CommandError(fmt::format("{} is missing", what));
    unread = Trim(unread.substr(word.size()));
    return word;
}

float Arguments::Number(std::string_view what) {
    const std::optional<float> number = ParseFloat(Word(what));
    if (!number)
        throw CommandError(fmt::format("{} must be a number", what));
    return *number;
}

float Arguments::Seconds(std::optional<float> ifMissing) {
    // The default stands in only when nothing is left; a word that is not a number still throws.
    const float seconds = unread.empty() && ifMissing ? *ifMissing : Number("SECONDS");
    if (seconds < 0)
        throw CommandError("SECONDS must not be negative");
    return seconds;
}

bool Arguments::Switch(std::string_view on, std::string_view off) {
    // With a single word left, npos + 1 wraps to 0 and the whole text is taken.
    const std::string_view word = unread.substr(unread.find_last_of(" \t") + 1);
    if (word != on && word != off)
        throw CommandError(fmt::format("the last word must be {} or {}", on, off));
    unread = Trim(unread.substr(0, unread.size() - word.size()));
    return word == on;
}

std::string Arguments::Rest(std::string_view what) {
    if (unread.empty() && !what.empty())
        throw CommandError(fmt::format("{} is missing", what));
    return std::string(std::exchange(unread, {}));
}

} // namespace fc::drive
