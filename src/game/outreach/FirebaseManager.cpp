/*
 * Brings remote settings into the game and signs the player in. `Initialize` sets the defaults and
 * posts `StartService`, which announces the start, gives the service its defaults and begins a
 * fetch. `FetchComplete` then copies the service's answers into the shared state, where the number
 * keys are checked against their ranges, and `InitializeData` parses the lists and hands sales and
 * ad delays to their users. The accessors read that one state, so what they give changes once the
 * fetch has ended.
 */
#include "game/outreach/FirebaseManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WallClock.h"
#include "engine/storage/RecordJson.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/outreach/AdsManager.h"
#include "services/Services.h"

#include <climits>
#include <map>

namespace fc {
namespace {

using Values = FirebaseRemoteConfigsValues;

constexpr char kCacheFileName[] = "FirebaseRemoteConfigs";
constexpr int kSecondsPerMinute = 60;
// Bounds that keep what the game works out from a value whole: a shift's seconds, and a price, prize or profit
// that must fit in an int. Apart from them, any value that the service gives is taken as it stands.
constexpr int kMostShiftMinutes = INT_MAX / kSecondsPerMinute;
constexpr int kMaxRevenueRate = 10'000;

/// A remote value outside `least`..`most` is ignored.
template <class T>
struct NumberKey {
    const char* name;
    // A pointer to member lets a table row say where its value goes, so `TakeNumber` serves every
    // row without a branch for each key.
    T Values::*field;
    T least;
    T most;
};

// The longest shift is 2147483647 / 60 = 35791394 minutes, or 2147483640 seconds; one minute more
// would overflow an int. The ad delays take the whole int range, so negative ones get through.
constexpr NumberKey<int> kIntegerKeys[] = {
    {"company_management_base_revenue_rate", &Values::CompanyManagementBaseRevenueRate, 0, kMaxRevenueRate},
    {"company_management_shift_duration", &Values::CompanyManagementShiftDuration, 1, kMostShiftMinutes},
    {"free_credits", &Values::FreeCreditsValue, 0, kMaxRemoteAmount},
    {"mission_interstitial_delay", &Values::MissionInterstitialsDelay, INT_MIN, INT_MAX},
    {"free_ride_interstitial_delay", &Values::FreeRideInterstitialDelay, INT_MIN, INT_MAX},
    {"career_interstitial_delay", &Values::CareerInterstitialDelay, INT_MIN, INT_MAX},
};

constexpr NumberKey<float> kMultiplierKeys[] = {
    {"car_price_multiplier", &Values::CarPricesMultiplier, 0, kMaxRemoteMultiplier},
    {"mission_prize_multiplier", &Values::MissionPrizeMultiplier, 0, kMaxRemoteMultiplier},
    {"mission_time_multiplier", &Values::MissionTimeMultiplier, 0, kMaxRemoteMultiplier},
};

// These are stored as plain text without a range check; `InitializeData` parses them afterwards.
constexpr std::pair<const char*, std::string Values::*> kArrayKeys[] = {
    {"car_prices", &Values::CarPricesJSON},
    {"daily_rewards", &Values::DailyRewardsJSON},
    {"discounts", &Values::DiscountsJSON},
    {"start_interstitial_chance", &Values::StartInterstitialChanceJSON},
};

// Being `Tracked` lets the state own the sign-in handler that `LoginToFirebase` adds to the event.
struct FirebaseState : Tracked {
    bool isInitialized = false;
    std::optional<std::string> user;
    Values values;
    std::vector<RemoteCarData> cars;
    std::vector<RemoteDailyRewardData> dailyRewards;
    std::vector<RemoteDiscountsData> discounts;
    std::vector<RemoteInterstitialOdds> interstitialOdds;
};

FirebaseState& State() {
    return Global<FirebaseState>();
}

/// What the service answers for a key that it has no value of, as texts.
std::map<std::string, std::string> SetDefaults() {
    // Taken from a new object, not from the shared state, so that values already changed in this
    // run cannot become defaults.
    const Values fresh;
    const auto text = [](auto value) { return JsonText(Json(value)); };
    return {
        {"car_prices", fresh.CarPricesJSON},
        {"car_price_multiplier", text(fresh.CarPricesMultiplier)},
        {"company_management_base_revenue_rate", text(fresh.CompanyManagementBaseRevenueRate)},
        {"company_management_shift_duration", text(fresh.CompanyManagementShiftDuration)},
        {"daily_rewards", fresh.DailyRewardsJSON},
        {"discounts", fresh.DiscountsJSON},
        {"free_credits", text(fresh.FreeCreditsValue)},
        {"mission_prize_multiplier", text(1)},
        {"mission_time_multiplier", text(1)},
        {"start_interstitial_chance", fresh.StartInterstitialChanceJSON},
        {"in_game_banner_active", text(fresh.BannersActive)},
        {"mission_interstitial_delay", text(fresh.MissionInterstitialsDelay)},
        {"free_ride_interstitial_delay", text(fresh.FreeRideInterstitialDelay)},
        {"career_interstitial_delay", text(fresh.CareerInterstitialDelay)},
    };
}

template <class T, class Remote>
void TakeNumber(const NumberKey<T>& key, std::optional<Remote> remote) {
    if (!remote)
        return;
    // The range is tested before the cast, so a number too large for the field is refused, not cut
    // down to fit. For a multiplier, NaN fails both comparisons and is refused too. The field then
    // keeps what it had.
    if (*remote >= key.least && *remote <= key.most)
        State().values.*key.field = static_cast<T>(*remote);
    else
        Log::Warning("The remote value of {} is out of range and is ignored", key.name);
}

void OfferSales(std::span<const RemoteDiscountsData> discounts) {
    std::vector<SaleCar> offers;
    for (const RemoteDiscountsData& row : discounts)
        offers.emplace_back(static_cast<CarName>(row.carIndex), row.fullCoins, row.fullCredits, row.discountCoins,
                            row.discountCredits);
    // The list is passed on even when it is empty, so the game status hears that there are no
    // offers too.
    GameManager::Instance()->GameStatus().InitializeDiscounts(std::move(offers));
}

// Must run after all the values are in, since each list is parsed from its text field. It replaces
// the vectors, so spans handed out earlier by the accessors must not be used after it.
void InitializeData() {
    FirebaseState& state = State();
    const Values& values = state.values;
    state.cars = ParseCarPrices(values.CarPricesJSON);
    state.dailyRewards = ParseDailyRewards(values.DailyRewardsJSON);
    state.interstitialOdds = ParseInterstitialOdds(values.StartInterstitialChanceJSON);
    state.discounts = ParseDiscounts(values.DiscountsJSON);
    OfferSales(state.discounts);
    AdsManager::InterstitialDelays() = {.FreeRideInterstitialDelay = values.FreeRideInterstitialDelay,
                                        .CareerInterstitialDelay = values.CareerInterstitialDelay,
                                        .MissionInterstitialDelay = values.MissionInterstitialsDelay};
}

void SetRemoteConfigsValues() {
    const services::RemoteConfig& remote = *services::Get().remoteConfig;
    Values& values = State().values;
    for (const NumberKey<int>& key : kIntegerKeys)
        TakeNumber(key, remote.GetInteger(key.name));
    for (const NumberKey<float>& key : kMultiplierKeys)
        TakeNumber(key, remote.GetDouble(key.name));
    // A key without an answer keeps its present text, just as a missing number or flag keeps its
    // present value.
    for (const auto& [name, field] : kArrayKeys)
        values.*field = remote.GetText(name).value_or(values.*field);
    values.BannersActive = remote.GetBool("in_game_banner_active").value_or(values.BannersActive);
    InitializeData();
}

/// The file only records what this run played with: the service itself remembers the last activation.
void SaveCache() {
    if (const SaveResult result = SaveRecord(kCacheFileName, State().values))
        Log::Info("Remote Configs Data Saved");
    else
        Log::Error("{}", result.message);
}

void FetchComplete(const services::RemoteConfig::FetchOutcome& outcome) {
    if (!outcome.fetched) {
        Log::Info("Fetch encountered an error.");
        if (outcome.failure.empty())
            Log::Info("Fetch failed for unknown reason");
        else
            Log::Warning("Fetch failed: {}", outcome.failure);
        // A failed fetch still reads the service, which can answer from its last activation or
        // from the defaults. Without this call the lists would stay empty and the ad delays would
        // not be set. The cache file is left as it was.
        SetRemoteConfigsValues();
        return;
    }
    Log::Info("Fetch completed successfully!");
    // Activation puts the fetched values in force, so it has to come before they are read below.
    services::Get().remoteConfig->Activate();
    Log::Info("Remote data loaded and ready (last fetch time {}).", WallClock::Now().ToText());
    SetRemoteConfigsValues();
    SaveCache();
}

void StartService() {
    // Set before the event is raised, so a handler that calls `LoginToFirebase` signs in at once
    // and does not wait for an event that has already gone out.
    State().isInitialized = true;
    FirebaseManager::OnFirebaseInitialized.Raise();
    Log::Info("Firebase Initialization Completed");
    // The defaults go in before the fetch, so the service has answers even if the fetch fails at
    // once.
    services::Get().remoteConfig->SetDefaults(SetDefaults());
    Log::Info("RemoteConfig configured and ready!");
    Log::Info("Fetching data...");
    services::Get().remoteConfig->Fetch(FetchComplete);
}

void SignIn() {
    // The result replaces the former user even when there is none, so a failed sign-in leaves
    // `User` empty.
    State().user = services::Get().gameServices->PlayerId();
    if (State().user)
        Log::Info("Firebase sign-in successful: {}", *State().user);
    else
        Log::Error("Failed to get credential: the player is not signed in");
}

} // namespace

void FirebaseManager::Initialize() {
    // The file is read at once, so the values exist before the first screen. Until the service answers the run
    // plays with the defaults, not with the last run's values: those the service keeps itself.
    Values cached;
    if (const SaveResult loaded = LoadRecord(kCacheFileName, cached); loaded.code == SaveResultCode::Error)
        Log::Warning("{}", loaded.message);
    Log::Info("Data Created");
    // Only the plain values are set here. The parsed lists stay empty until the fetch has ended,
    // whether well or badly.
    State().values = Values{};
    // The rest of the start-up goes first.
    MainThreadQueue().Post(StartService);
}

const FirebaseRemoteConfigsValues& FirebaseManager::RemoteConfigsValues() {
    // The reference stays good, but its contents change when the fetch ends; a caller that copies
    // a value early keeps the default.
    return State().values;
}

// This span and the three below look into vectors of the shared state, so ask again after a fetch
// and do not keep one. Before the first fetch has ended they are empty, which callers must allow
// for.
std::span<const RemoteCarData> FirebaseManager::RemoteCarsData() {
    return State().cars;
}

std::span<const RemoteDailyRewardData> FirebaseManager::RewardDailyRewardData() {
    return State().dailyRewards;
}

std::span<const RemoteDiscountsData> FirebaseManager::RemoteDiscountsData() {
    return State().discounts;
}

std::span<const RemoteInterstitialOdds> FirebaseManager::RemoteInterstitialOdds() {
    return State().interstitialOdds;
}

void FirebaseManager::LoginToFirebase() {
    // After the start the sign-in runs within this call. Before it, the sign-in waits for the
    // event that `StartService` raises, so `User` may still be empty when this returns.
    if (State().isInitialized)
        SignIn();
    else
        OnFirebaseInitialized.Add(&State(), SignIn);
}

const std::optional<std::string>& FirebaseManager::User() {
    return State().user;
}

} // namespace fc
