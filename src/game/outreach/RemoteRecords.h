#pragma once

#include <string_view>
#include <vector>

// The rows of the remote values that are JSON arrays. "Credits" are money.

namespace fc {

/// A car's price before the multiplier.
struct RemoteCarData {
    int id = 0; ///< A `CarName` value.
    int credits = 0;
};

/// The prizes of one day of the reward calendar.
struct RemoteDailyRewardData {
    int id = 0; ///< 0 to 11.
    int credits = 0;
    int coins = 0;
};

/// A timed sale of one car.
struct RemoteDiscountsData {
    int carIndex = 0; ///< A `CarName` value.
    int discountCoins = 0;
    int discountCredits = 0;
    int fullCoins = 0;
    int fullCredits = 0;
};

struct RemoteInterstitialOdds {
    int id = 0;
    std::vector<int> array;
};

/// No remote price or prize may be higher, so that it still fits an int after the greatest remote multiplier.
inline constexpr int kMaxRemoteAmount = 20'000'000;
inline constexpr float kMaxRemoteMultiplier = 100;

// Keys match in any case, and a missing key reads as 0. A text that is not such an array gives no rows, and a row
// that makes no sense is left out.
std::vector<RemoteCarData> ParseCarPrices(std::string_view text);
std::vector<RemoteDailyRewardData> ParseDailyRewards(std::string_view text);
std::vector<RemoteDiscountsData> ParseDiscounts(std::string_view text);
std::vector<RemoteInterstitialOdds> ParseInterstitialOdds(std::string_view text);

} // namespace fc
