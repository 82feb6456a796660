#pragma once

#include "engine/core/WallClock.h"

#include <map>
#include <string>

namespace fc {

/// A reminder waiting to be handed to the desktop.
struct NotificationData {
    std::string Title;
    std::string Message;
    DateTime Time;
};

/// The reminders that the game wants shown while the player is away: a shift that ends, a daily reward that is ready.
/// Nothing is shown while the game runs; `GameManager` hands them over when the window loses focus. The queue lives in
/// memory only, so a reminder reaches the desktop only if focus was lost after it was added.
class NotificationManager {
public:
    /// Reads its record and learns which notification, if any, brought the player here.
    NotificationManager();

    /// Adds the reminder, or replaces the texts and due time of the one with the same id. `delaySeconds` is wall-clock
    /// time.
    void AddNotification(const std::string& id, std::string title, std::string message, double delaySeconds);
    void ClearNotification(const std::string& id);
    /// Reminds the player twice (in 1 and 6 hours) that the shift of the car `index` (a `CarName` value) is over. Past
    /// five cars' reminders, one pair for the whole fleet takes the place of them all.
    void AddShiftEndedNotification(int index);
    const std::map<std::string, NotificationData>& PendingNotifications() const { return pendingNotifications; }

    /// The id of the notification that opened the game, or empty.
    std::string SessionNotification;

private:
    std::map<std::string, NotificationData> pendingNotifications;
};

} // namespace fc
