#pragma once

#include "engine/storage/RecordJson.h"

#include <optional>

// What the script may know of the running game. Reporting changes nothing.

namespace fc::drive {

Json ReportState();
/// The name of the newest popup, if one is open.
std::optional<std::string> OpenPopup();
Json ReportWidgets();
/// This moment, for a trace of the cars: the real time in seconds since 1970 (`t`), this player's car (`car`, null
/// when there is none) and the other players' cars by owner (`remote`).
Json ReportCarsNow();

} // namespace fc::drive
