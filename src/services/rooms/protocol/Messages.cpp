/*
 * Turns messages into packets and back. Encode and Decode run a message through the same `Fields`
 * functions, which call a Wire that either appends bytes or consumes them, so both sides share one
 * layout. A packet is the message's index in its variant followed by its fields. Read errors are
 * collected in `failed` and looked at once, at the end.
 */
#include "services/rooms/protocol/Messages.h"

#include <bit>
#include <cstring>

namespace fc::services::protocol {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers go on the wire as they lie in memory");

constexpr double kLatestSeconds = 1e10;

// Emplace needs its index at compile time, so this steps through the indices until one equals
// `wanted`, then default-constructs that alternative. For 2 it passes 0 and 1.
template <class Variant, std::size_t Index = 0>
void SelectAlternative(Variant& variant, std::size_t wanted) {
    if constexpr (Index < std::variant_size_v<Variant>)
        Index == wanted ? void(variant.template emplace<Index>())
                        : SelectAlternative<Variant, Index + 1>(variant, wanted);
}

enum class Direction { Write, Read };

/// Moves fields to or from a packet. After a reader's first failure everything reads as its lowest value.
template <Direction kDirection>
class Wire {
public:
    explicit Wire(std::string_view unread = {}) : unread(unread) {}

    /// A range that fits a byte or two takes no more.
    void Int(int& value, int low, int high) {
        // Unsigned arithmetic lets the span cover the whole range of int without overflow. For 1
        // to 16 the span is 15 and takes one byte: 20 is clamped to 16 and written as 15, while a
        // read byte of 15 gives 16 and one of 200 fails.
        const auto span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
        auto offset = static_cast<std::uint32_t>(Clamp(value, low, high)) - static_cast<std::uint32_t>(low);
        // Bytes may fill only the low byte or two, so the others must be zero.
        if (kReading)
            offset = 0;
        Bytes(&offset, span <= UINT8_MAX ? 1 : (span <= UINT16_MAX ? 2 : 4));
        failed |= offset > span;
        value = failed ? low : static_cast<int>(offset + static_cast<std::uint32_t>(low));
    }

    void Bool(bool& value) { Enum(value, true); }

    template <class E>
    void Enum(E& value, E last) {
        int number = static_cast<int>(value);
        Int(number, 0, static_cast<int>(last));
        value = static_cast<E>(number);
    }

    void Seconds(double& value) {
        Bytes(&value, sizeof value);
        // Negated so that NaN, which fails the comparison, is refused too.
        failed |= kReading && !(std::abs(value) < kLatestSeconds);
    }

    void Text(std::string& text, int mostBytes) {
        Resize(text, mostBytes);
        Bytes(text.data(), text.size());
    }

    template <class Item, class Each>
    void List(std::vector<Item>& items, int mostItems, Each each) {
        Resize(items, mostItems);
        for (Item& item : items)
            each(item);
    }

    template <class Variant>
    void Value(Variant& value, int longestText) {
        Choice(value, [&]<class T>(T& held) {
            if constexpr (std::same_as<T, bool>)
                Bool(held);
            else if constexpr (std::same_as<T, std::string>)
                Text(held, longestText);
            else
                Bytes(&held, sizeof held);
        });
    }

    void Table(Properties& properties, int longestText) {
        std::vector<std::pair<std::string, PropertyValue>> entries(properties.begin(), properties.end());
        List(entries, kMostProperties, [&](auto& entry) {
            Text(entry.first, kLongestKey);
            Value(entry.second, longestText);
        });
        properties = {entries.begin(), entries.end()};
    }

    template <class Variant, class Each>
    void Choice(Variant& variant, Each each) {
        auto index = static_cast<int>(variant.index());
        Int(index, 0, std::variant_size_v<Variant> - 1);
        if (kReading)
            SelectAlternative(variant, index);
        std::visit(each, variant);
    }

    bool ReadWhole() const { return !failed && unread.empty(); }
    std::string TakeWritten() { return std::move(written); }

private:
    static constexpr bool kReading = kDirection == Direction::Read;

    void Resize(auto& list, int most) {
        auto size = static_cast<int>(list.size());
        // The count is checked before the resize, so a short packet cannot claim a huge list;
        // after a failure it is 0.
        Int(size, 0, most);
        list.resize(size);
    }

    void Bytes(void* data, std::size_t size) {
        if (!kReading) {
            written.append(static_cast<const char*>(data), size);
        } else if (size > unread.size()) {
            failed = true;
        } else if (size > 0) {
            // Empty texts stop short of this, as memcpy must not be given a null pointer even for
            // zero bytes.
            std::memcpy(data, unread.data(), size);
            unread.remove_prefix(size);
        }
    }

    std::string_view unread;
    std::string written;
    bool failed = false;
};

template <class Message>
Packet Encode(Message& message) {
    Wire<Direction::Write> wire;
    wire.Choice(message, [&](auto& held) { Fields(wire, held); });
    return {wire.TakeWritten(), !std::holds_alternative<ObjectState>(message)};
}

template <class Message>
std::optional<Message> Decode(std::string_view bytes) {
    Wire<Direction::Read> wire(bytes);
    Message message;
    wire.Choice(message, [&](auto& held) { Fields(wire, held); });
    // Leftover bytes count as failure: JoinLobby is the single byte 1, and a second byte after it
    // refuses the packet.
    return wire.ReadWhole() ? std::optional(std::move(message)) : std::nullopt;
}

} // namespace

// By value, because writing cuts texts, lists and numbers down in the message itself.
Packet EncodeForServer(ClientMessage message) {
    return Encode(message);
}

Packet EncodeForClient(ServerMessage message) {
    return Encode(message);
}

// Ping is number 4 here but 6 from the server, so each direction needs its own variant.
std::optional<ClientMessage> DecodeFromClient(std::string_view bytes) {
    return Decode<ClientMessage>(bytes);
}

std::optional<ServerMessage> DecodeFromServer(std::string_view bytes) {
    return Decode<ServerMessage>(bytes);
}

} // namespace fc::services::protocol
