#pragma once

#include <string>

namespace fc::services {

struct Notification {
    std::string id;
    std::string title;
    std::string message;
};

/// Reminders shown while the player is away from the game.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Call when the player arrives or returns: withdraws what is still scheduled and settles `OpenedFromId`.
    virtual void Initialize() = 0;
    /// Replaces a scheduled notification with the same id. The delay is in seconds of the wall clock.
    virtual void Schedule(Notification notification, double delaySeconds) = 0;
    /// The id of the notification that brought the player back, or an empty text.
    virtual std::string OpenedFromId() const = 0;
};

} // namespace fc::services
