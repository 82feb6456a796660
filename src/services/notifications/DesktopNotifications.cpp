/*
 * Holds reminders in memory and shows each one once its time has come, checking in the Receive
 * phase. The last one shown is remembered, so that the next Initialize can judge whether it
 * brought the player back.
 */
#include "services/notifications/DesktopNotifications.h"

#include "services/Services.h"

namespace fc::services {
namespace {

constexpr double kFollowedWithinSeconds = 60;

} // namespace

void DesktopNotifications::Initialize() {
    // A reminder shown at second 100 counts as followed up to second 160, but not at 161.
    const bool followed = lastShown && WallClock::Now() - lastShown->time <= kFollowedWithinSeconds;
    openedFromId = followed ? lastShown->notification.id : std::string();
    // Cleared so that a later return is not credited to the same reminder.
    lastShown.reset();
    scheduled.clear();
}

void DesktopNotifications::Schedule(Notification notification, double delaySeconds) {
    std::erase_if(scheduled, [&](const Timed& each) { return each.notification.id == notification.id; });
    scheduled.push_back({std::move(notification), WallClock::Now() + delaySeconds});
}

void DesktopNotifications::Run(Phase phase) {
    if (phase != Phase::Receive || scheduled.empty())
        return;

    // One reading of the clock serves both the loop and the removal. With a second reading, a
    // reminder falling due in between would be removed without being shown.
    const DateTime now = WallClock::Now();
    const auto isDue = [now](const Timed& each) { return each.time <= now; };
    for (const Timed& each : scheduled) {
        if (isDue(each)) {
            Get().desktop->ShowNotification(each.notification.title, each.notification.message);
            lastShown = {each.notification, now};
        }
    }
    std::erase_if(scheduled, isDue);
}

} // namespace fc::services
