#include "services/rooms/RoomTypes.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>

namespace fc::services {

std::string_view Describe(Refusal refusal) {
    constexpr std::array<std::string_view, 7> kSentences{"A room of that name exists already",
                                                         "The room does not exist",
                                                         "The room is full",
                                                         "The room is closed",
                                                         "No room matches",
                                                         "The server is full",
                                                         "You are in a room already"};
    return kSentences.at(ToInt(refusal));
}

std::string PlainText(std::string_view text, int mostBytes) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    std::string plain;
    for (std::int32_t at = 0; at < size;) {
        const std::int32_t start = at;
        UChar32 letter = 0;
        U8_NEXT(bytes, at, size, letter);
        // A broken sequence reads as a negative letter. Format characters (the bidirectional marks, zero-width
        // spaces) are invisible, and would let one name pass for another or turn a line around.
        if (letter < 0x20 || (letter >= 0x7F && letter < 0xA0) || u_charType(letter) == U_FORMAT_CHAR)
            continue;
        const std::string_view piece = letter == '<' ? "‹" : (letter == '>' ? "›" : text.substr(start, at - start));
        if (std::ssize(plain) + std::ssize(piece) > mostBytes)
            break;
        plain += piece;
    }
    return plain;
}

} // namespace fc::services
