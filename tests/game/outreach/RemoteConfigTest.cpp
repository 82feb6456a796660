/*
 * Checks how values from a remote server reach prices, sales, rewards and ad delays, and what
 * remains when the server or its answer is bad. Each test configures an address, restarts the game
 * and waits for the log to report success or failure before it reads a value, because the fetch
 * runs beside the frames. Accepted values are stored on disk and outlast a restart, so the order
 * of starts within a test matters.
 */
#include "game/catalogue/CarPrices.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/OutreachTest.h"
#include "services/Services.h"

#include <chrono>

namespace fc {
namespace {

// This is the base price of 3000 times the default multiplier of 1.5. A multiplier of 2 from the
// server therefore gives the 6000 expected in several tests.
constexpr int kDefaultTaxiPrice = 4500;
constexpr char kFetched[] = "Remote data loaded";
constexpr char kFailed[] = "Fetch failed";

class RemoteConfigTest : public OutreachTest {
protected:
    void StartWith(const std::string& url) {
        Configure({{"remote_config_url", url}});
        RestartGame();
    }
    // The answer has to be served before the restart, since starting the game is what sends the
    // request.
    void Fetch(const std::string& answer) {
        server.Serve("/config", answer);
        StartWith(server.Url("/config"));
        AwaitLog(kFetched);
    }
    static int TaxiPrice() { return CarPrices::GetCarPrice(CarName::CrownVicTaxi); }
};

TEST_F(RemoteConfigTest, AServerChangesPricesSalesAndDelays) {
    // Mixes the accepted spellings: car_prices is a text that holds JSON while discounts is a
    // plain array, the keys of a price come in either case, and free_credits is a number in
    // quotes. Car 16 is listed twice, and the later entry wins.
    Fetch(R"({"car_prices": "[{\"id\":16,\"credits\":1},{\"ID\":16,\"Credits\":4000}]", "free_credits": "45",
              "discounts": [{"carIndex":5,"fullCoins":300,"discountCoins":199,"fullCredits":2000,"discountCredits":1000}],
              "daily_rewards": [{"id":11,"coins":7}], "career_interstitial_delay": 90, "mission_time_multiplier": 2})");
    // The later entry's 4000 times the default multiplier of 1.5.
    EXPECT_EQ(TaxiPrice(), 6000);
    EXPECT_EQ(CarPrices::GetCarPrice(CarName::BugattiDivo), 900'000);
    EXPECT_EQ(FirebaseManager::RemoteConfigsValues().FreeCreditsValue, 45);
    EXPECT_EQ(FirebaseManager::RemoteConfigsValues().MissionTimeMultiplier, 2);
    // The saving is 101 of 300 coins, or 33.67 percent, and the fraction is cut off.
    EXPECT_EQ(Status().GetSaleCar(CarName::VWGolf7GTi).value().coinsDiscount, 33);
    ASSERT_EQ(FirebaseManager::RewardDailyRewardData().size(), 1u);
    EXPECT_EQ(FirebaseManager::RewardDailyRewardData()[0].coins, 7);
    EXPECT_EQ(AdsManager::InterstitialDelays().CareerInterstitialDelay, 90);
    EXPECT_TRUE(Disk::Exists(Paths::Persistent("FirebaseRemoteConfigs")));
}

TEST_F(RemoteConfigTest, ValuesOutliveTheServerButNotItsAddress) {
    Fetch(R"({"car_price_multiplier": 2})");
    // The server still answers, but not with JSON. The fetch fails and the stored multiplier goes
    // on working: 3000 times 2 is 6000.
    server.Serve("/config", "<html>Back soon</html>");
    RestartGame();
    AwaitLog(kFailed);
    EXPECT_EQ(TaxiPrice(), 6000);

    // Stored values belong to the address they came from. With that address gone, the default
    // price returns.
    StartWith("");
    AwaitLog(kFailed);
    EXPECT_EQ(TaxiPrice(), kDefaultTaxiPrice);
}

TEST_F(RemoteConfigTest, NonsenseIsDroppedAndTheRestIsKept) {
    // Each bad entry is dropped by itself, so the good ones beside it must survive: the revenue
    // rate of 120 and the price of car 4. The price of 2000000000 would not fit an int once
    // multiplied by 1.5, and a fullCoins of 0 leaves nothing to take a percentage of.
    Fetch(R"({"car_price_multiplier": 1e30, "company_management_shift_duration": 0, "free_credits": 4294967326,
              "mission_prize_multiplier": "lots", "company_management_base_revenue_rate": 120,
              "car_prices": [{"id":84,"credits":1}, {"id":16,"credits":-1}, {"id":16,"credits":2000000000}, 7,
                             {"id":4,"credits":100}],
              "discounts": [{"carIndex":5,"fullCoins":0,"fullCredits":10}], "daily_rewards": [{"id":12}]})");
    const FirebaseRemoteConfigsValues& values = FirebaseManager::RemoteConfigsValues();
    EXPECT_EQ(values.CompanyManagementShiftDuration, 15);
    EXPECT_EQ(values.FreeCreditsValue, 30);
    EXPECT_EQ(values.MissionPrizeMultiplier, 1);
    EXPECT_EQ(values.CompanyManagementBaseRevenueRate, 120);
    EXPECT_EQ(TaxiPrice(), kDefaultTaxiPrice);
    // 100 times 1.5, which also shows that the multiplier of 1e30 was refused.
    EXPECT_EQ(CarPrices::GetCarPrice(CarName::MiniCooper), 150);
    EXPECT_FALSE(Status().IsCarAtSale(CarName::VWGolf7GTi));
    EXPECT_TRUE(FirebaseManager::RewardDailyRewardData().empty());
}

TEST_F(RemoteConfigTest, ValuesThatBreakNothingAreTakenAsTheyStand) {
    // Very large or negative delays and a multiplier of 0 are kept, while a negative count or
    // revenue rate falls back to its default.
    Fetch(R"({"career_interstitial_delay": 1000000, "free_ride_interstitial_delay": -2000000,
              "mission_time_multiplier": 0.001, "car_price_multiplier": 0, "company_management_shift_duration": 20000,
              "free_credits": -1, "company_management_base_revenue_rate": -5})");
    const FirebaseRemoteConfigsValues& values = FirebaseManager::RemoteConfigsValues();
    EXPECT_EQ(AdsManager::InterstitialDelays().CareerInterstitialDelay, 1'000'000);
    EXPECT_EQ(AdsManager::InterstitialDelays().FreeRideInterstitialDelay, -2'000'000);
    EXPECT_EQ(values.MissionTimeMultiplier, 0.001f);
    EXPECT_EQ(values.CarPricesMultiplier, 0);
    EXPECT_EQ(values.CompanyManagementShiftDuration, 20'000);
    EXPECT_EQ(values.FreeCreditsValue, 30) << "a negative count is no count";
    EXPECT_EQ(values.CompanyManagementBaseRevenueRate, 100);
}

TEST_F(RemoteConfigTest, AFailedFetchSaysWhyOnceAndTheServiceAnswersWithTheDefaults) {
    server.Serve("/array", "[1, 2]");
    const struct {
        std::string url;
        const char* reason;
    } cases[] = {{"", "sets no remote_config_url"}, {server.Url("/array"), "not a JSON object"}};
    for (const auto& [url, reason] : cases) {
        SCOPED_TRACE(url);
        StartWith(url);
        AwaitLog(kFailed);
        // The log covers the whole test, but each reason belongs to one case, so exactly one line
        // is right for both.
        EXPECT_EQ(log.Count(reason), 1);
        EXPECT_EQ(log.Count("unknown reason"), 0);
        // Asks the service itself and not the values the game has copied from it: after a failed
        // fetch it must still answer with defaults.
        const services::RemoteConfig& remote = *services::Get().remoteConfig;
        EXPECT_EQ(remote.GetInteger("free_ride_interstitial_delay"), 360);
        EXPECT_EQ(remote.GetDouble("car_price_multiplier"), 1.5);
        EXPECT_EQ(remote.GetDouble("mission_prize_multiplier"), 1);
        EXPECT_EQ(remote.GetBool("in_game_banner_active"), true);
        EXPECT_EQ(remote.GetText("discounts"), "");
    }
}

TEST_F(RemoteConfigTest, OnlyASoundAnswerCounts) {
    const std::string values = R"({"car_price_multiplier": 2})";
    const std::string fileUrl = "file://" + Paths::Persistent("values.json");
    ASSERT_FALSE(Disk::Real().Write(Paths::Persistent("values.json"), values));
    server.Serve("/array", "[1, 2]");
    // Nothing but opening brackets. A parser that recursed once per bracket could run out of stack
    // here, so the depth has to be limited.
    server.Serve("/deep", std::string(60'000, '['));
    // The JSON is sound and only padded with spaces, so its size alone is the reason to refuse it.
    server.Serve("/huge", values + std::string(100'000, ' '));
    server.Redirect("/to-file", fileUrl);
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nobody answers.
    const std::string deadServer = HttpServer().Url("/");

    for (const std::string& url : {deadServer, server.Url("/missing"), server.Url("/array"), server.Url("/deep"),
                                   server.Url("/huge"), server.Url("/to-file")}) {
        SCOPED_TRACE(url);
        StartWith(url);
        AwaitLog(kFailed);
        EXPECT_EQ(TaxiPrice(), kDefaultTaxiPrice);
        // A refused answer must not be stored either, or it would come back as the saved values of
        // a later run.
        EXPECT_FALSE(Disk::Exists(Paths::Persistent("FirebaseRemoteConfigs")));
    }
    // The same file that was refused as the target of a redirect is accepted when it is configured
    // directly.
    StartWith(fileUrl);
    AwaitLog(kFetched);
    EXPECT_EQ(TaxiPrice(), 6000);
}

TEST_F(RemoteConfigTest, TheGameRunsAndEndsWhileAServerKeepsItWaiting) {
    using Clock = std::chrono::steady_clock;
    // Returns the longest single run in seconds, not the average, so one slow frame among 120
    // cannot hide.
    const auto longest = [](const std::function<void()>& run, int times = 1) {
        Clock::duration most{};
        for (int i = 0; i < times; ++i) {
            const Clock::time_point start = Clock::now();
            run();
            most = std::max(most, Clock::now() - start);
        }
        return std::chrono::duration<double>(most).count();
    };
    server.Stall("/config");
    EXPECT_LT(longest([&] { StartWith(server.Url("/config")); }), 1.0);
    EXPECT_LT(longest([&] { RunFrames(); }, 120), 0.25) << "a frame waited for the server";
    EXPECT_EQ(TaxiPrice(), kDefaultTaxiPrice);
    // Shutting down has to abandon the open request. Waiting for its answer would break the limit
    // of one second.
    EXPECT_LT(longest([&] { RestartEngine(); }), 1.0);
    EXPECT_EQ(log.Count("Fetching data"), 1);
    // The request was still open all the while, and giving it up counts neither as a success nor
    // as a failure.
    EXPECT_EQ(log.Count(kFailed) + log.Count(kFetched), 0);
}

} // namespace
} // namespace fc
