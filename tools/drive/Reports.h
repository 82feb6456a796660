#pragma once

#include <nlohmann/json_fwd.hpp>

// What the script may know of the running game. Reporting changes nothing.

namespace fc::drive {

nlohmann::json ReportState();
nlohmann::json ReportWidgets();

} // namespace fc::drive
