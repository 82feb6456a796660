#pragma once

#include "engine/core/System.h"
#include "engine/core/WallClock.h"
#include "services/notifications/Notifications.h"

#include <vector>

namespace fc::services {

/// Hands each notification to the desktop when it falls due, for as long as the game runs in the background. The
/// desktop does not report clicks, so a player who returns soon after one counts as having followed it.
class DesktopNotifications final : public Notifications, private System {
public:
    void Initialize() override;
    void Schedule(Notification notification, double delaySeconds) override;
    std::string OpenedFromId() const override { return openedFromId; }

private:
    struct Timed {
        Notification notification;
        DateTime time;
    };

    void Run(Phase phase) override;

    std::vector<Timed> scheduled;
    std::optional<Timed> lastShown;
    std::string openedFromId;
};

} // namespace fc::services
