#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <system_error>

namespace fc {

/// Why saves fail, as the player can mend it.
FC_ENUM(SaveTrouble, None, DiskFull, ReadOnly, Other);

/// Whether this run's saves reach the disk. Every save of a file reports its outcome here; a file whose last save
/// failed keeps the trouble up until one of its saves succeeds.
namespace SaveHealth {

void Report(const std::string& path, std::error_code error);
/// None while every file's last save succeeded; else the reason of the latest failure.
SaveTrouble Trouble();
SaveTrouble TroubleOf(std::error_code error);

} // namespace SaveHealth
} // namespace fc
