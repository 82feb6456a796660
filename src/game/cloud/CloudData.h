#pragma once

#include "engine/storage/Record.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/PlayerCars.h"
#include "game/catalogue/upgrades/CarsUpgrades.h"
#include "game/company/CompanyManagerData.h"
#include "game/core/state/SavedGameProperties.h"
#include "game/core/state/SavedPlayerProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace fc {

/// The player's whole progress in one piece: the six records, as the cloud slot carries them. A copy, never a view of
/// the live records.
struct CloudData {
    PlayerCars PlayersCars;
    fc::CarsUpgrades CarsUpgrades;
    DailyChallanges Challenges;
    CompanyManagerData CompanyManager;
    SavedGameProperties GameProperties;
    SavedPlayerProperties PlayerProperties;

    /// The live records of this run.
    static CloudData FetchLocalData();

    /// The bundle's bytes: JSON text of a fixed shape that names its format and version.
    std::string ToBytes() const;
    /// Reads a bundle back only if it is whole: the format and version are ours and each of the six records is there
    /// with every field of the right type. Never throws, whatever the bytes. `error` says what was wrong.
    static std::optional<CloudData> FromBytes(std::string_view bytes, std::string& error);

    /// Bundles larger than this are refused unread.
    static constexpr std::size_t kMaxBytes = 4 << 20;
};
FC_RECORD(CloudData, PlayersCars, CarsUpgrades, Challenges, CompanyManager, GameProperties, PlayerProperties)

} // namespace fc
