#pragma once

#include "engine/storage/RecordJson.h"

// What the script may know of the running game. Reporting changes nothing.

namespace fc::drive {

Json ReportState();
Json ReportWidgets();

} // namespace fc::drive
