/*
 * Shows what a finished ride earned and pays it out on closing. Start reads the RideResult from
 * the popup's metadata, fills the texts and already books the experience, the driver's rating and
 * a newly reached city. Money, coins and distance stay in members until ClosePopup calls Credit.
 * In between VideoComplete may double missionPrize, so what is paid is the value held at closing.
 * When the popup is destroyed, the level is asked for its interstitial.
 */
#include "game/menus/LevelCompletePopup.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/ChallengesManager.h"
#include "game/city/level/LevelManager.h"
#include "game/core/GameManager.h"
#include "game/core/input/MyButton.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/core/state/CityProperties.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/hud/InGameInterface.h"
#include "game/menus/DoubleRewardsComponent.h"
#include "game/menus/SelectCityInterface.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SourceModels.h"

#include <fmt/format.h>

namespace fc {
namespace {

using widgets::SetText;

// Stars are this minus the happiness level: level 0, the happy one, earns 5 and level 3, the angry
// one, earns 2.
constexpr int kBestRating = 5;

std::string Text(TextIds id) {
    return TextLoaderManager::GetText(id);
}

std::string GameModeName() {
    return EnumName(GameManager::Instance()->GameStatus().GameMode());
}

} // namespace

LevelCompletePopup::LevelCompletePopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("ContinueButton", [this] { ClosePopup(); });
    // The button goes dead before the video is asked for, so a second press cannot ask for another
    // one. The money is doubled only in the callback, not by the press.
    OnClick("VideoButton", [this] {
        if (videoButton)
            videoButton->interactable = false;
        AdsManager::ShowRewardedVideo(this, [this] { VideoComplete(); });
    });
}

void LevelCompletePopup::Start() {
    GenericPopup::Start();
    AdsManager::HideBanner();

    // Without metadata a default result stands in, so the popup still opens.
    const RideResult ride = GetMetadata<RideResult>(RideResult::kMetadataName).value_or(RideResult{});
    const float multiplier = FirebaseManager::RemoteConfigsValues().MissionPrizeMultiplier;
    // The casts cut off the fraction: 25 coins at a multiplier of 1.5 give 37. Earned and possible
    // coins are scaled alike, which keeps the "earned/possible" text in proportion.
    missionCoins = static_cast<int>(multiplier * static_cast<float>(ride.coins));
    maxCoins = static_cast<int>(multiplier * static_cast<float>(ride.maxCoins));
    // A failed urgent ride pays no money but keeps its coins and experience.
    missionPrize = ride.urgentMissionFailed ? 0 : static_cast<int>(multiplier * static_cast<float>(ride.money));
    missionXP = ride.xp;
    missionDistance = ride.distanceMetres;
    GameStatusTracker& status = GameStatus();
    // Must be read before the ride's experience is added below, or the level-up check would
    // compare the new level with itself.
    currentLevelXp = status.GetUserXPLevel();
    // Kept apart because missionPrize may be doubled later, while the mission event reports the
    // plain prize.
    missionPrizeBaseMoney = missionPrize;
    missionPrizeBaseCoins = missionCoins;
    for (const ChallengeDailyProperties& challenge : GameManager::Instance()->ChallengesManager().GetDailyChallanges())
        Log::Info("Today's challenge: {}", EnumName(challenge.challengeName));

    // Other modes hide the rating's whole parent object, not just its text.
    if (status.GameMode() == GameMode::Uber)
        RateTheDriver(ride.happinessLevel);
    else if (uberRatingText && uberRatingText->Owner().Parent())
        uberRatingText->Owner().Parent()->SetActive(false);
    SetHappinessLevel(ride.happinessLevel);

    SetText(titleText, Text(TextIds::MissionComplete));
    SetText(coinsText, Text(TextIds::Coins));
    SetText(moneyText, Text(TextIds::Money));
    SetText(xpPointsText, "XP");
    SetText(distanceTraveledText, Text(TextIds::DistanceTraveled));
    SetText(rideQualityText, Text(TextIds::RideQuality));

    // Experience is booked on opening, not in Credit, and before ShowLevel, which draws the bar
    // from the stored total.
    status.SetTotalXP(status.TotalXP() + missionXP);
    ShowLevel();

    SetText(continueText, Text(TextIds::Continue));
    SetText(doubleEarningsText, Text(TextIds::DoubleEarnings));
    if (videoButton)
        videoButton->interactable = AdsManager::RewardedVideoAvailable();

    // The city is looked up on every ride, level-up or not; UnlockCityOfLevel itself turns away
    // one already owned. Levels count from 0 in the code and from 1 on screen, so reaching level 3
    // is announced as 4.
    const int level = status.GetUserXPLevel();
    UnlockCityOfLevel(level);
    if (currentLevelXp < level)
        InGameInterface::TriggerShowMessageEvent(
            TextLoaderManager::GetText(TextIds::LevelUpMessage, std::to_string(level + 1)), MessageInfoType::LevelUp);

    RefreshPrize();
    // The component's video ends in the same VideoComplete as the popup's own button. It is given
    // the amount only now that missionPrize is final for the opening.
    if (doubleRewardsComponent) {
        doubleRewardsComponent->SetRewardAmount(missionPrize);
        doubleRewardsComponent->RewardedVideoCompleted.Add(this, &LevelCompletePopup::VideoComplete);
    }
}

void LevelCompletePopup::RateTheDriver(int happinessLevel) {
    GameStatusTracker& status = GameStatus();
    SetText(uberRatingText, Text(TextIds::Rating));
    const int stars = kBestRating - happinessLevel;
    const int rides = status.TotalUberMissions();
    // A running mean: a rating of 4.0 over 3 rides and a new ride of 5 stars give (12 + 5) / 4 =
    // 4.25. With no rides yet the old rating weighs nothing. The count is raised afterwards, since
    // the mean needs the old one.
    status.SetUberRating((status.UberRating() * static_cast<float>(rides) + static_cast<float>(stars)) /
                         static_cast<float>(rides + 1));
    status.SetTotalUberMissions(rides + 1);
    // Whole stars, and a touch more from four stars up, so that the fifth star is seen to be full.
    const bool topRide = stars >= 4;
    // The picture shows this ride's stars, not the mean: 3 stars fill 0.6 and 4 fill 0.83.
    if (uberRatingValue)
        uberRatingValue->fillAmount = static_cast<float>(stars) / kBestRating + (topRide ? 0.03f : 0.0f);
}

void LevelCompletePopup::ShowLevel() {
    const GameStatusTracker& status = GameStatus();
    const int level = status.GetUserXPLevel();
    const int perLevel = GameStatusTracker::xpToLevelUp;
    SetText(levelLeftText, TextLoaderManager::GetText("LevelNumber", std::to_string(level + 1)));
    SetText(levelRightText, TextLoaderManager::GetText("LevelNumber", std::to_string(level + 2)));
    // What is left after the full levels. If a level took 1000 points, a total of 2300 at level 2
    // would leave 300 and a bar scaled to 0.3.
    const int inLevel = status.TotalXP() - perLevel * level;
    SetText(xpToNextLevelText, FormatNumber(inLevel) + " / " + FormatNumber(perLevel));
    if (levelProgressBar) {
        Vec3 scale = levelProgressBar->LocalScale();
        scale.x = static_cast<float>(inLevel) / static_cast<float>(perLevel);
        levelProgressBar->SetLocalScale(scale);
    }
}

void LevelCompletePopup::UnlockCityOfLevel(int level) {
    GameStatusTracker& status = GameStatus();
    // The lookup takes the level as shown on screen, counted from 1, hence the + 1.
    const std::optional<GameCities> city = CityProperties::WhichCityWasUnlock(level + 1);
    // Most of the work is skipped when the level brings no city or the city is owned, so the
    // unlock is announced once.
    if (!city || status.IsCityOwned(*city))
        return;
    Log::Info("PRIMESC ORAS NOU    {}", EnumName(*city));
    status.UnlockLevel(*city);
    status.SaveGameStatus(false);
    InGameInterface::TriggerShowMessageEvent(
        // The city's name as the city selection shows it, in the upper case of every text.
        TextLoaderManager::GetText("CityUnlocked", SelectCityInterface::DisplayName(*city)),
        MessageInfoType::LevelUnlock);
}

void LevelCompletePopup::SetHappinessLevel(int happinessLevel) {
    static constexpr TextIds kMoods[] = {TextIds::Happy, TextIds::Shocked, TextIds::Sad, TextIds::Angry};
    // A level outside 0 to 3 leaves picture and word as they were. The check covers allFaces too,
    // which has four entries like kMoods.
    if (happinessLevel < 0 || happinessLevel >= std::ssize(kMoods))
        return;
    if (rideQualityImage)
        rideQualityImage->sprite = allFaces[happinessLevel];
    SetText(rideQualityValueText, Text(kMoods[happinessLevel]));
}

void LevelCompletePopup::RefreshPrize() {
    SetText(moneyValueText, FormatNumber(missionPrize));
    SetText(coinsValueText, fmt::format("{}/{}", missionCoins, maxCoins));
    SetText(xpPointsValueText, FormatNumber(missionXP));
    // Divided as a float, so 1500 metres become 1.5 and not 1. GeneralFunctions then turns
    // kilometres into the distance and unit to show.
    const float kilometres = static_cast<float>(missionDistance) / 1000;
    SetText(distanceTraveledValueText,
            FormatDecimal(GeneralFunctions::GetDistance(kilometres), 2) + GeneralFunctions::GetDistanceUnit());
}

void LevelCompletePopup::VideoComplete() {
    // The old prize is also the extra gained, and that is what the event reports: 400 becomes 800
    // and 400 is sent. Coins and experience are not doubled.
    const int before = missionPrize;
    missionPrize = before * 2;
    RefreshPrize();
    FirebaseManager::SendSourceEvent(FirebaseDoubleMissionRewardModel(GameModeName(), before, "money"));
}

void LevelCompletePopup::ClosePopup(bool enableInterface, std::function<void()> action) {
    GenericPopup::ClosePopup(enableInterface, std::move(action));
    // The exchange returns the old flag and sets it, so only the first close credits the ride
    // however often this is called.
    if (!std::exchange(credited, true))
        Credit();
}

// Takes the prize as it stands, doubled or not. Experience is missing here because Start has
// booked it.
void LevelCompletePopup::Credit() {
    GameStatusTracker& status = GameStatus();
    status.SetTotalMoney(status.TotalMoney() + missionPrize);
    status.SetAllTimeMoney(status.AllTimeMoney() + missionPrize);
    // The coins were shown as earned, so they are paid with the money.
    status.SetTotalCoins(status.TotalCoins() + missionCoins);
    status.SetAllTimeCoins(status.AllTimeCoins() + missionCoins);
    // The career's distance is kept in kilometres, the ride's in metres.
    const float kilometres = static_cast<float>(missionDistance) / 1000;
    const bool uber = status.GameMode() == GameMode::Uber;
    status.SetDistanceTraveled(status.DistanceTraveled() + kilometres);
    if (uber)
        status.SetPrivateMissionsDone(status.PrivateMissionsDone() + 1);
    else
        status.SetTaxiMissionsDone(status.TaxiMissionsDone() + 1);
    status.SaveGameStatus(false);
    SendLevelCompleteEvents();
    // After the career's totals, which the lifetime goals measure.
    GameManager::Instance()->ChallengesManager().CountCompletedRide(kilometres, uber);
    // Brings back the banner that Start hid.
    AdsManager::ShowBanner(BannerPosition::TOP);
}

void LevelCompletePopup::SendLevelCompleteEvents() const {
    // A ride without money, such as a failed urgent one, sends no event. The sum is the one before
    // any doubling.
    if (missionPrizeBaseMoney > 0)
        FirebaseManager::SendSourceEvent(FirebaseMissionCompleteModel(GameModeName(), missionPrizeBaseMoney, "money"));
}

// The flag is touched only when the state matches, so other animation states do not use it up.
void LevelCompletePopup::LoadingAnimationDone(std::string_view state) {
    GenericPopup::LoadingAnimationDone(state);
    // The ride counts towards the next hour once, when the result is up.
    if (state == AnimatorManager::kOpenState && !std::exchange(counted, true))
        if (LevelManager* level = LevelManager::Instance())
            level->SwitchLightmap(false);
}

void LevelCompletePopup::OnDestroy() {
    GenericPopup::OnDestroy();
    if (LevelManager* level = LevelManager::Instance())
        level->ShowMissionCompleteInterstitial();
}

} // namespace fc
