#pragma once

namespace fc::content {

/// "CarUpgradesConfiguration", and "Upgrades/<CarName>Upgrade" for every model.
void RegisterUpgrades();

} // namespace fc::content
