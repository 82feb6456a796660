/*
 * Reads and writes the two saved records, each in a file of its own. Whatever a load produces
 * passes through `Mended`, so the rest of the game starts from values within their ranges. Saving
 * writes a record as it stands, so one that comes from elsewhere has to be mended before it is
 * saved.
 */
#include "game/core/state/GameRecords.h"

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "game/core/time/SavedTime.h"

namespace fc::GameRecords {
namespace {

constexpr std::string_view kGameFile = "/GameTaxi";
constexpr std::string_view kPlayerFile = "/PlayerTaxi";
constexpr float kBestRating = 5;
/// Far beyond what play reaches, and low enough that counting on cannot overflow.
constexpr int kLargestCount = 1'000'000'000;
/// The daily reward's calendar has twelve days; the count of those claimed wraps to 0 after the last.
constexpr int kMostDailyRewardsClaimed = 11;

/// Unless the field lies in 0..high, it becomes what a fresh record holds.
template <class Record, class Number>
void KeepWithin(Record& record, Number Record::*field,
                std::type_identity_t<Number> high = std::numeric_limits<Number>::max()) {
    // Stated as "not inside" so that NaN, which fails both comparisons, is reset as well. Both
    // ends of the range are allowed.
    if (!(record.*field >= 0 && record.*field <= high))
        record.*field = Record{}.*field;
}

bool Written(const SaveResult& result) {
    if (!result)
        Log::Error("{}", result.message);
    return static_cast<bool>(result);
}

} // namespace

SavedGameProperties LoadGame() {
    Log::Info("{}", Paths::Persistent(kGameFile));
    SavedGameProperties record;
    // A failed load is only logged, and the start goes on with the record at hand.
    if (const SaveResult result = LoadRecord(kGameFile, record); !result)
        Log::Info("{} {}", EnumName(result.code), result.message);
    return Mended(std::move(record));
}

SavedPlayerProperties LoadPlayer() {
    SavedPlayerProperties record;
    LoadRecord(kPlayerFile, record);
    return Mended(std::move(record));
}

bool Save(const SavedGameProperties& record) {
    return Written(SaveRecord(kGameFile, record));
}

bool Save(const SavedPlayerProperties& record) {
    return Written(SaveRecord(kPlayerFile, record));
}

SavedGameProperties Mended(SavedGameProperties record) {
    using Game = SavedGameProperties;
    for (const auto count : {&Game::numberOfGameEnteries, &Game::dailyRewardIteration})
        KeepWithin(record, count, kLargestCount);
    // A count of 11 stays, while 12 goes back to 0.
    KeepWithin(record, &Game::dailyRewardClaimed, kMostDailyRewardsClaimed);
    if (record.settings) {
        KeepWithin(*record.settings, &SettingsProperties::soundVolume, 1);
        KeepWithin(*record.settings, &SettingsProperties::tiltSensitivity);
    }
    return record;
}

SavedPlayerProperties Mended(SavedPlayerProperties record) {
    using Player = SavedPlayerProperties;
    for (const auto count :
         {&Player::totalXp, &Player::taxiMissionsDone, &Player::privateMissionsDone, &Player::totalUberMissions})
        KeepWithin(record, count, kLargestCount);
    // A debt becomes 0 here, not the fresh value: `KeepWithin` would turn -1 into the 5000 of a
    // new player.
    record.totalMoney = std::max(record.totalMoney, 0);
    // Without a given bound the limit is the largest finite float, so infinity is reset too.
    KeepWithin(record, &Player::distanceTraveled);
    KeepWithin(record, &Player::realGameTime, kLargestCount);
    KeepWithin(record, &Player::uberRating, kBestRating);
    KeepWithin(record, &Player::radioVolume, 1);
    record.lifetimeChallenges.Complete();
    // A timer whose start cannot be parsed is dropped whole, so that lookups by its name find
    // nothing instead of an unusable time.
    std::erase_if(record.timeHolder, [](const TimeHolder& entry) { return !ParseSerial(entry.time); });
    return record;
}

} // namespace fc::GameRecords
