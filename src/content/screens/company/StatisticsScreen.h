#pragma once

namespace fc::content {

/// "Popups/StatisticsPopup": the player's profile, the car's and the company's figures.
void RegisterStatisticsPopup();

} // namespace fc::content
