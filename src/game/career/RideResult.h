#pragma once

#include <string_view>

namespace fc {

/// What the result popup shows and credits of a finished ride, as the ride controller scored it.
struct RideResult {
    /// Under this name the HUD hands the result to its popup.
    static constexpr std::string_view kMetadataName = "ride";

    int money = 0;
    int coins = 0;
    int maxCoins = 0;
    int xp = 0;
    int distanceMetres = 0;
    /// A `HappinessLevel`: 0 happy to 3 angry.
    int happinessLevel = 0;
    /// An urgent ride whose time ran out earns no money.
    bool urgentMissionFailed = false;

    /// The last ride of the running level, read once: an urgent failure is cleared in the controller as it is read.
    /// Empty outside a career level.
    static RideResult TakeFromController();
};

} // namespace fc
