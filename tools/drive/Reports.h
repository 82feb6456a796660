#pragma once

#include "engine/storage/RecordJson.h"

#include <optional>

// What the script may know of the running game. Reporting changes nothing.

namespace fc::drive {

Json ReportState();
/// The name of the newest popup, if one is open.
std::optional<std::string> OpenPopup();
Json ReportWidgets();

} // namespace fc::drive
