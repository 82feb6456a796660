#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/state/SaleCar.h"
#include "game/core/state/SavedGameProperties.h"
#include "game/core/state/SavedPlayerProperties.h"

#include <algorithm>

namespace fc {

/// The state of the game: the two saved records, a few preferences, and the choices made for the next drive.
class GameStatusTracker : public Component {
public:
    static constexpr int xpToLevelUp = 5000;
    /// Starts between two offers of the rating popup.
    static constexpr int frequencyToShowRatePopup = 4;
    const std::vector<CarName> carsForDailyRewards{CarName::ToyotaSupra2020};
    const std::vector<CarName> carsForFbShare{};
    const std::vector<CarName> carsForRewardedVideos{CarName::MiniCooper, CarName::BMWi3, CarName::FiatAbarth,
                                                     CarName::HondaCivicTypeR, CarName::VWGolf7GTi};
    const std::vector<int> daysForCarRewards{7};

    /// The number of the latest update notice, and the cars that it announces. Set by the scene.
    int showUpdatePopup = 0;
    std::vector<CarName> newCars;

    // State of this run; never saved.

    TimeOfDay timeOfDay = TimeOfDay::Midday;
    GameType gameType = GameType::Career;
    fc::MultiplayerMode MultiplayerMode = fc::MultiplayerMode::Create;
    bool rateWasSeenThisSession = false;

    // Loading and saving

    /// A record that cannot be read starts afresh.
    void LoadGameStatus();
    /// Writes both records if forced or if anything has changed.
    void SaveGameStatus(bool forceSave);

    /// Changes made through these are not noticed: force the next save.
    SavedGameProperties& GetSavedGameProperties() { return savedGameProperties; }
    SavedPlayerProperties& GetUserSavedProperties() { return savedPlayerProperties; }
    LifetimeChallanges& GetLifetimeChallenges() { return savedPlayerProperties.lifetimeChallenges; }
    /// Replace a whole record, dropping impossible values, and save.
    void SetSavedGameProperties(const SavedGameProperties& record);
    void SetUserSavedProperties(const SavedPlayerProperties& record);
    void ClearProgress() { SetUserSavedProperties({}); }

    // The player record. A setter only marks the records as changed: follow it with SaveGameStatus.

    /// Never below 0, unlike the coins.
    int TotalMoney() const { return savedPlayerProperties.totalMoney; }
    void SetTotalMoney(int value) { Change(savedPlayerProperties.totalMoney, std::max(value, 0)); }
    int TotalCoins() const { return savedPlayerProperties.totalCoins; }
    void SetTotalCoins(int value) { Change(savedPlayerProperties.totalCoins, value); }
    int TotalXP() const { return savedPlayerProperties.totalXp; }
    void SetTotalXP(int value) { Change(savedPlayerProperties.totalXp, value); }
    int AllTimeMoney() const { return savedPlayerProperties.allTimeMoney; }
    void SetAllTimeMoney(int value) { Change(savedPlayerProperties.allTimeMoney, value); }
    int AllTimeCoins() const { return savedPlayerProperties.allTimeCoins; }
    void SetAllTimeCoins(int value) { Change(savedPlayerProperties.allTimeCoins, value); }
    /// Earnings and prizes stop at the largest balance instead of wrapping round to nothing.
    void AddMoney(int amount) { SetTotalMoney(SaturatingAdd(TotalMoney(), amount)); }
    void AddCoins(int amount) { SetTotalCoins(SaturatingAdd(TotalCoins(), amount)); }
    void AddAllTimeMoney(int amount) { SetAllTimeMoney(SaturatingAdd(AllTimeMoney(), amount)); }
    void AddAllTimeCoins(int amount) { SetAllTimeCoins(SaturatingAdd(AllTimeCoins(), amount)); }
    int TaxiMissionsDone() const { return savedPlayerProperties.taxiMissionsDone; }
    void SetTaxiMissionsDone(int value) { Change(savedPlayerProperties.taxiMissionsDone, value); }
    int PrivateMissionsDone() const { return savedPlayerProperties.privateMissionsDone; }
    void SetPrivateMissionsDone(int value) { Change(savedPlayerProperties.privateMissionsDone, value); }
    int TotalUberMissions() const { return savedPlayerProperties.totalUberMissions; }
    void SetTotalUberMissions(int value) { Change(savedPlayerProperties.totalUberMissions, value); }
    float UberRating() const { return savedPlayerProperties.uberRating; }
    void SetUberRating(float value) { Change(savedPlayerProperties.uberRating, value); }
    /// In kilometres.
    float DistanceTraveled() const { return savedPlayerProperties.distanceTraveled; }
    void SetDistanceTraveled(float value) { Change(savedPlayerProperties.distanceTraveled, value); }
    /// In seconds.
    double RealGameTime() const { return savedPlayerProperties.realGameTime; }
    void SetRealGameTime(double value) { Change(savedPlayerProperties.realGameTime, value); }
    fc::GameMode GameMode() const { return savedPlayerProperties.GameMode; }
    void SetGameMode(fc::GameMode value) { Change(savedPlayerProperties.GameMode, value); }
    GameCities CurrentCity() const { return savedPlayerProperties.currentCity; }
    void SetCurrentCity(GameCities value) { Change(savedPlayerProperties.currentCity, value); }
    const std::string& PlayerName() const { return savedPlayerProperties.playerName; }
    void SetPlayerName(std::string value) { Change(savedPlayerProperties.playerName, std::move(value)); }
    bool ShareOnFacebook() const { return savedPlayerProperties.shareOnFacebook; }
    void SetShareOnFacebook(bool value) { Change(savedPlayerProperties.shareOnFacebook, value); }
    /// In ticks; see SavedTime.h.
    std::int64_t LastFreeCreditsTime() const { return savedPlayerProperties.lastFreeCreditsTime; }
    void SetLastFreeCreditsTime(std::int64_t value) { Change(savedPlayerProperties.lastFreeCreditsTime, value); }
    RadioName CurrentRadioStation() const { return savedPlayerProperties.radioStation; }
    void SetCurrentRadioStation(RadioName value) { Change(savedPlayerProperties.radioStation, value); }
    float RadioVolume() const { return savedPlayerProperties.radioVolume; }
    void SetRadioVolume(float value) { Change(savedPlayerProperties.radioVolume, value); }

    // The game record

    int NumberOfGameEntries() const { return savedGameProperties.numberOfGameEnteries; }
    void SetNumberOfGameEntries(int value) { Change(savedGameProperties.numberOfGameEnteries, value); }
    bool RateSeen() const { return savedGameProperties.rateSeen; }
    void SetRateSeen(bool value) { Change(savedGameProperties.rateSeen, value); }
    int DailyRewardClaimed() const { return savedGameProperties.dailyRewardClaimed; }
    void SetDailyRewardClaimed(int value) { Change(savedGameProperties.dailyRewardClaimed, value); }
    DayState DailyRewardStatus() const { return savedGameProperties.dailyRewardState; }
    void SetDailyRewardStatus(DayState value) { Change(savedGameProperties.dailyRewardState, value); }
    int DailyRewardIteration() const { return savedGameProperties.dailyRewardIteration; }
    void SetDailyRewardIteration(int value) { Change(savedGameProperties.dailyRewardIteration, value); }
    int UpdatePopupNumber() const { return savedGameProperties.updatePopupNumber; }
    void SetUpdatePopupNumber(int value) { Change(savedGameProperties.updatePopupNumber, value); }

    // Preferences

    int SessionCount() const;
    void SetSessionCount(int value);
    /// Real seconds, over all runs.
    float PlayTime() const;
    void SetPlayTime(float value);
    /// True until the rating popup has been shown once.
    bool FirstRateUsPopup() const;
    void SetFirstRateUsPopup(bool value);

    // Progress

    /// From 0; the player is shown this plus one.
    int GetUserXPLevel() const { return TotalXP() / xpToLevelUp; }
    const std::vector<GameCities>& GetOnewdCitiesList() const { return savedPlayerProperties.citiesUnlock; }
    bool IsCityOwned(GameCities city) const;
    void UnlockLevel(GameCities city);
    void UnlockAllLevels();
    void ChangeLifetimeChallangeState(ChallengesLifetimeEnum name, ChallengeState state);

    // Things that happen once

    bool FreeCoinsWasGived(FreeCoinsCategory category) const;
    void AddFreeCoinsCategory(FreeCoinsCategory category);
    bool CanShow(ShowOneTime item) const;
    void MarkAsSeen(ShowOneTime item);
    bool CanShowUpdatePopup() const { return UpdatePopupNumber() < showUpdatePopup; }
    const std::vector<CarName>& NewCarsName() const { return newCars; }
    bool NewCarToShow() const;
    bool CarWasSeen(CarName car) const;
    void AddNewCarWasSeen(CarName car);

    // The saved starts of the named timers

    void AddTimeToTimeHolder(std::string timeName, std::string time, std::string expireTime);
    void DeleteTimeFromTimeHolder(std::string_view timeName);
    bool CheckIfExistInTimeHolder(std::string_view timeName) const;
    /// Empty for an unknown timer.
    std::string GetValueFromKeyTimeHodler(std::string_view timeName) const;

    // Car sales

    /// Replaces this run's offers.
    void InitializeDiscounts(std::vector<SaleCar> offers) { saleCars = std::move(offers); }
    bool IsCarAtSale(CarName car) const { return GetSaleCar(car).has_value(); }
    std::optional<SaleCar> GetSaleCar(CarName car) const;
    /// An ended sale reads as None, and so starts again, unless it ended in a later campaign than the offer's.
    SaleStatus GetSaleCarStatus(CarName car) const;
    void AddSaleCar(CarName car);
    void SaleCarDone(CarName car);

private:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        saveGameRequested = true;
    }
    template <class T>
    void AddOnce(std::vector<T>& list, T item);
    int CurrentSaleNumber(CarName car) const;

    std::vector<SaleCar> saleCars;
    SavedGameProperties savedGameProperties;
    SavedPlayerProperties savedPlayerProperties;
    bool saveGameRequested = false;
};

} // namespace fc
