#pragma once

#include "engine/core/Enum.h"

#include <functional>
#include <string>
#include <string_view>

namespace fc::services {

/// How a request to the saved-games service ended. The numbers are the service's own.
FC_ENUM(SavedGameRequestStatus, Success = 1, TimeoutError = -1, InternalError = -2, AuthenticationError = -3,
        BadInputError = -4);

/// One saved game, as the service opened it: the version that won any conflict between copies.
struct SavedGameSlot {
    std::string name;
    std::string description;
    /// What the winning version holds; empty for a slot that nothing was ever committed to.
    std::string bytes;
};

/// Named slots of bytes that the player may carry between machines. Every answer runs on the main thread in a later
/// frame.
class SavedGames {
public:
    using Opened = std::function<void(SavedGameRequestStatus status, SavedGameSlot slot)>;
    using Read = std::function<void(SavedGameRequestStatus status, std::string bytes)>;
    using Written = std::function<void(SavedGameRequestStatus status, SavedGameSlot slot)>;

    virtual ~SavedGames() = default;

    /// Opens a slot, creating it if need be. Where copies of it disagree, the longest play time wins, and of those
    /// the newest commit.
    virtual void Open(std::string_view name, Opened done) = 0;
    virtual void ReadBinaryData(const SavedGameSlot& slot, Read done) = 0;
    /// Replaces the slot's bytes; every other copy of it is resolved into this one.
    virtual void CommitUpdate(const SavedGameSlot& slot, std::string bytes, Written done) = 0;
};

} // namespace fc::services
