#pragma once

#include <string>

namespace fc {

/// The name of the player's picture of that number.
std::string ScreenshotName(int index);
/// The first number from `from` on whose picture is not in the folder, so that a new one never covers a kept one.
int FirstFreeScreenshotIndex(const std::string& folder, int from);

} // namespace fc
