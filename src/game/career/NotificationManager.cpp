#include "game/career/NotificationManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarName.h"
#include "game/core/text/TextLoaderManager.h"
#include "services/Services.h"

namespace fc {
namespace {

constexpr std::string_view kFileName = "/NotificationManager";
constexpr std::string_view kShiftId = "DRIVER_SHIFT_";
constexpr std::string_view kFleetId = "MULTIPLE_SHIFTS_ENDED";
/// Wall-clock seconds from sending a car to its first and second reminder.
constexpr double kFirstReminderSeconds = 3600;
constexpr double kSecondReminderSeconds = 6 * 3600;
/// Per-car reminders beyond this are folded into one for the fleet.
constexpr int kMostShiftReminders = 5;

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

void NotificationManager::AddShiftEndedNotification(int carIndex) {
    const auto pending = static_cast<int>(std::ranges::count_if(
        pendingNotifications, [](const auto& entry) { return entry.first.starts_with("DRIVER_SHIFT"); }));
    if (pending > kMostShiftReminders) {
        if (pendingNotifications.contains(std::string(kFleetId)))
            return;
        const std::string title = TextLoaderManager::GetText("FleetShiftNotificationTitle");
        const std::string message = TextLoaderManager::GetText("FleetShiftNotificationDescription");
        AddNotification(std::string(kFleetId), title, message, kFirstReminderSeconds);
        AddNotification(std::string(kFleetId) + "_S", title, message, kSecondReminderSeconds);
        for (int car = 0; car < EnumCount<CarName>(); ++car) {
            ClearNotification(std::string(kShiftId) + std::to_string(car));
            ClearNotification(std::string(kShiftId) + std::to_string(car) + "_S");
        }
        return;
    }
    const std::string id = std::string(kShiftId) + std::to_string(carIndex);
    const std::string title = TextLoaderManager::GetText("ShiftNotificationTitle");
    const std::string message = TextLoaderManager::GetText("ShiftNotificationDescription");
    AddNotification(id, title, message, kFirstReminderSeconds);
    AddNotification(id + "_S", title, message, kSecondReminderSeconds);
}

} // namespace fc
