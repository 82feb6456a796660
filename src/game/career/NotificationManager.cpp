/*
 * Queues reminders in a map by id, each with its texts and an absolute due time, for others to
 * read through the pending list. Shift reminders are built on the plain add and clear calls: two
 * per car at first, then one pair for the fleet once enough car ids are pending. The record on
 * disk holds only a counter, not the queue.
 */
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
constexpr double kHour = 60 * 60;
constexpr double kFirstShiftReminder = 1 * kHour;
constexpr double kSecondShiftReminder = 6 * kHour;
/// Past this many per-car ids (two a car), the fleet's pair replaces them.
constexpr int kMostShiftIds = 5;
constexpr std::string_view kShiftPrefix = "DRIVER_SHIFT_";
constexpr std::string_view kFleetId = "MULTIPLE_SHIFTS_ENDED";
constexpr std::string_view kSecondSuffix = "_S";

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
    // Reset first, so that the load starts from defaults and not from what the shared record held
    // before.
    Data() = {};
    if (LoadRecord(kFileName, Data()))
        Log::Info("Notification Data Loaded");
    else
        Log::Info("Notification Data Failed To Load");
    SessionNotification = services::Get().notifications->OpenedFromId();
}

void NotificationManager::AddNotification(const std::string& id, std::string title, std::string message,
                                          double delaySeconds) {
    // The due time is fixed at this call, however late the queue is read.
    pendingNotifications[id] = {std::move(title), std::move(message), WallClock::Now() + delaySeconds};
    if (const SaveResult result = SaveRecord(kFileName, Data()); !result)
        Log::Error("{}", result.message);
}

void NotificationManager::ClearNotification(const std::string& id) {
    pendingNotifications.erase(id);
}

void NotificationManager::AddShiftEndedNotification(int index) {
    // Counts ids, not cars. The fleet's id has another prefix and stays out of the count.
    const auto shiftIds = std::ranges::count_if(pendingNotifications, [](const auto& entry) {
        return std::string_view(entry.first).starts_with("DRIVER_SHIFT");
    });
    const auto addPair = [this](const std::string& id, std::string_view title, std::string_view message) {
        AddNotification(id, TextLoaderManager::GetText(title), TextLoaderManager::GetText(message),
                        kFirstShiftReminder);
        // The suffix gives the later reminder its own key, as in DRIVER_SHIFT_3 and
        // DRIVER_SHIFT_3_S; under one key it would replace the first.
        AddNotification(id + std::string(kSecondSuffix), TextLoaderManager::GetText(title),
                        TextLoaderManager::GetText(message), kSecondShiftReminder);
    };
    // Three cars leave 0, 2, then 4 ids before their calls and all pass; the next call finds 6 and
    // turns to the fleet.
    if (shiftIds <= kMostShiftIds) {
        addPair(std::string(kShiftPrefix) + std::to_string(index), "ShiftNotificationTitle",
                "ShiftNotificationDescription");
        return;
    }
    if (pendingNotifications.contains(std::string(kFleetId)))
        return;
    addPair(std::string(kFleetId), "FleetShiftNotificationTitle", "FleetShiftNotificationDescription");
    // The car just sent is among the fleet's: it gets no reminder of its own.
    for (const CarName car : EnumValues<CarName>()) {
        // Must build the same ids as the per-car branch. Erasing an id that is not queued does
        // nothing.
        const std::string id = std::string(kShiftPrefix) + std::to_string(static_cast<int>(car));
        ClearNotification(id);
        ClearNotification(id + std::string(kSecondSuffix));
    }
}

} // namespace fc
