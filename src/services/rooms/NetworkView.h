#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/rooms/RoomTypes.h"

namespace fc::services {

/// One tick of an object's state, as it is read.
class StateReader {
public:
    StateReader(std::span<const StateValue> values, double sentServerSeconds)
        : sentServerSeconds(sentServerSeconds), unread(values) {}

    /// Takes the next value. False if there is none, or it has another type or is not finite.
    template <class T>
    bool Read(T& value) {
        const T* next = unread.empty() || !IsFiniteValue(unread.front()) ? nullptr : std::get_if<T>(&unread.front());
        if (next) {
            value = *next;
            unread = unread.subspan(1);
        }
        return next != nullptr;
    }

    const double sentServerSeconds;

private:
    static bool IsFiniteValue(const StateValue& value);

    std::span<const StateValue> unread;
};

/// Ties an object to its copies on the other machines of a room. RoomClient::Instantiate sets it up before any creation
/// hook of the object runs; on an object made in another way it does nothing and counts as this player's.
class NetworkView : public Component {
public:
    bool IsMine() const { return mine; }
    /// The owner's number in the room; 0 on an object that is not networked.
    int OwnerNumber() const { return ownerNumber; }

    /// On the owner's machine, kSerializationRate times a second. An empty record is not sent.
    Event<std::vector<StateValue>&> onWrite;
    /// On the other machines. Records may be lost but never come out of order.
    Event<StateReader&> onRead;

private:
    friend class RoomClient;

    int ownerNumber = 0;
    bool mine = true;
};

} // namespace fc::services
