/*
 * Gathers the six progress records into one JSON bundle and reads such a bundle back. ToBytes
 * writes the format and version beside the records, and FromBytes checks size, shape, format and
 * version in that order before it reads a record. Reading fills a local copy, so a bundle that
 * fails part way leaves no trace but the error text.
 */
#include "game/cloud/CloudData.h"

#include "engine/storage/RecordJson.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarUpgradesManager.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"

namespace fc {
namespace {

constexpr std::string_view kFormat = "FareCrestProgress";
constexpr int kVersion = 1;

/// Reads one record strictly: the key must be there, an object, and every field of the record must be in it with
/// the right type.
template <class Record>
bool ReadWhole(const Json& bundle, std::string_view key, Record& record, std::string& error) {
    const auto found = bundle.find(key);
    if (found == bundle.end() || !found->is_object()) {
        error = fmt::format("the bundle has no record {}", key);
        return false;
    }
    if (!FromJson(*found, record)) {
        error = fmt::format("the record {} is incomplete or of the wrong shape", key);
        return false;
    }
    return true;
}

/// Each owned car is read over its model's factory state, as the car store reads its own file.
bool ReadCars(const Json& bundle, PlayerCars& cars, std::string& error) {
    if (!ReadWhole(bundle, "PlayersCars", cars, error))
        return false;
    for (MyCar& car : cars.ownedCars)
        car = MyCar::Fresh(car.name);
    return ReadWhole(bundle, "PlayersCars", cars, error);
}

} // namespace

CloudData CloudData::FetchLocalData() {
    GameManager& game = *GameManager::Instance();
    GameStatusTracker& status = game.GameStatus();
    // The order must follow the fields of CloudData, which are filled by position.
    return {CarDealer::GetSavedCars(), CarUpgradesManager::GetCarsUpgrades(), game.ChallengesManager().savedChallenges,
            CompanyManager::Data(),    status.GetSavedGameProperties(),       status.GetUserSavedProperties()};
}

std::string CloudData::ToBytes() const {
    Json bundle = Json::object();
    bundle["format"] = kFormat;
    bundle["version"] = kVersion;
    const Json records = ToJson(*this);
    // The keys are the field names listed in FC_RECORD, and FromBytes asks for the same names as
    // text: rename a field in one place only and bundles no longer read back.
    for (const auto& [key, record] : records.items())
        bundle[key] = record;
    return JsonText(bundle);
}

std::optional<CloudData> CloudData::FromBytes(std::string_view bytes, std::string& error) {
    if (bytes.size() > kMaxBytes) {
        error = "the bundle is too large";
        return std::nullopt;
    }
    const Json bundle = ParseJson(bytes);
    if (!bundle.is_object()) {
        error = "the bundle is not a JSON object";
        return std::nullopt;
    }
    const auto format = bundle.find("format");
    const auto version = bundle.find("version");
    // The version must match exactly, so raising kVersion makes bundles written under the old
    // number unreadable.
    if (format == bundle.end() || *format != kFormat || version == bundle.end() || *version != kVersion) {
        error = "the bundle is not one that this game writes";
        return std::nullopt;
    }

    CloudData data;
    // Stops at the first record that fails, so the error names that one.
    const bool whole = ReadCars(bundle, data.PlayersCars, error) &&
                       ReadWhole(bundle, "CarsUpgrades", data.CarsUpgrades, error) &&
                       ReadWhole(bundle, "Challenges", data.Challenges, error) &&
                       ReadWhole(bundle, "CompanyManager", data.CompanyManager, error) &&
                       ReadWhole(bundle, "GameProperties", data.GameProperties, error) &&
                       ReadWhole(bundle, "PlayerProperties", data.PlayerProperties, error);
    if (!whole)
        return std::nullopt;
    return data;
}

} // namespace fc
