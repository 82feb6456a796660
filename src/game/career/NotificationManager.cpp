#include "game/career/NotificationManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "services/Services.h"

namespace fc {
namespace {

constexpr std::string_view kFileName = "/NotificationManager";

/// Kept for the file's sake; nothing changes it yet.
struct NotificationManagerData {
    int CompanyNotificationCount = 0;
};
FC_RECORD(NotificationManagerData, CompanyNotificationCount)

NotificationManagerData& Data() {
    return Global<NotificationManagerData>();
}

} // namespace

NotificationManager::NotificationManager() {
    Data() = {};
    if (LoadRecord(kFileName, Data()))
        Log::Info("Notification Data Loaded");
    else
        Log::Info("Notification Data Failed To Load");
    SessionNotification = services::Get().notifications->OpenedFromId();
}

void NotificationManager::AddNotification(const std::string& id, std::string title, std::string message,
                                          double delaySeconds) {
    pendingNotifications[id] = {std::move(title), std::move(message), WallClock::Now() + delaySeconds};
    if (const SaveResult result = SaveRecord(kFileName, Data()); !result)
        Log::Error("{}", result.message);
}

void NotificationManager::ClearNotification(const std::string& id) {
    pendingNotifications.erase(id);
}

} // namespace fc
