/*
 * Turns a car record into text for a room property and back. Serialize goes from record to JSON,
 * ASCII and Base64; Deserialize takes the reverse way, yields nothing if the Base64, the JSON or
 * Repair fails, and filters the plate last. Base64 and FromBase64 mirror each other in groups of
 * three bytes and four letters.
 */
#include "game/multiplayer/MultiplayerSerialization.h"

#include "engine/storage/RecordJson.h"

#include <array>

namespace fc::MultiplayerSerialization {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
/// A car's record is well under this; the room refuses longer values anyway.
constexpr std::size_t kLongestText = 4096;
constexpr std::size_t kLongestPlate = 16;

// The padding sign is not in the alphabet either, so it gives -1 and FromBase64 rejects it
// anywhere but at the end.
int SextetOf(char letter) {
    const std::size_t at = kAlphabet.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the test below
        // without this cast.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            continue;
        }
        // One question mark a letter: skip the continuation bytes of a UTF-8 sequence.
        ascii += '?';
        while (at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80)
            ++at;
    }
    return ascii;
}

} // namespace

std::string Base64(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t group = 0;
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0U);
        // A group of count bytes gives count + 1 letters, and padding fills the rest: "M" is 0x4D,
        // the group is 0x4D0000, and the result is "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > kLongestText)
        return std::nullopt;
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        const int padding = last ? static_cast<int>(text[at + 3] == '=') + static_cast<int>(text[at + 2] == '=') : 0;
        // Catches a group such as "TQ=A", where the third letter is padding but the fourth is not.
        if (padding == 1 && text[at + 2] == '=')
            return std::nullopt;
        std::uint32_t group = 0;
        for (int i = 0; i < 4; ++i) {
            const int sextet = i >= 4 - padding ? 0 : SextetOf(text[at + i]);
            if (sextet < 0)
                return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(sextet);
        }
        // Padding shortens the output: "TQ==" has two signs and gives one byte back.
        for (int i = 0; i < 3 - padding; ++i)
            bytes += static_cast<char>((group >> (16 - 8 * i)) & 0xFF);
    }
    return bytes;
}

std::string Serialize(const MyCar& car) {
    return Base64(ToAscii(JsonText(ToJson(car))));
}

std::optional<MyCar> Deserialize(std::string_view text) {
    const std::optional<std::string> bytes = FromBase64(text);
    if (!bytes)
        return std::nullopt;
    // Reduced to ASCII again, because the sender's text need not have come from Serialize.
    const Json json = ParseJson(ToAscii(*bytes));
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    MyCar car;
    FromJson(json, car);
    if (!car.Repair())
        return std::nullopt;
    // Shown on the plate as it stands: plain letters only, and no longer than a plate holds.
    std::string plate;
    for (const char letter : car.upgradeVisual.text)
        if (letter >= ' ' && letter < 0x7F && letter != '<' && letter != '>' && plate.size() < kLongestPlate)
            plate += letter;
    car.upgradeVisual.text = plate;
    return car;
}

} // namespace fc::MultiplayerSerialization
