/*
 * Keeps the game record and the player record in memory between loading and saving. Setters change
 * a record and raise `saveGameRequested`; `SaveGameStatus` then writes both records, and does
 * nothing when the flag is down and the save is not forced. Lists are searched by key from the
 * front, and lists of things that happen once take each item a single time. The preferences are
 * kept apart from this: they go straight to `Preferences` and never touch the flag.
 */
#include "game/core/state/GameStatusTracker.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordJson.h"
#include "game/core/state/GameRecords.h"

namespace fc {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, T item) {
    return std::ranges::find(list, item) != list.end();
}

/// The first entry whose `field` equals `key`, or null.
template <class List, class Field, class Key>
auto* FindEntry(List& list, Field field, const Key& key) {
    // The result points into the list itself, so it lets callers edit the entry in place, but it
    // must not be used after the list grows or shrinks.
    const auto entry = std::ranges::find(list, key, field);
    return entry != list.end() ? &*entry : nullptr;
}

} // namespace

template <class T>
void GameStatusTracker::AddOnce(std::vector<T>& list, T item) {
    // A repeated item leaves the flag alone, so it causes no save.
    if (Holds(list, item))
        return;
    list.push_back(item);
    saveGameRequested = true;
}

// Loading and saving

void GameStatusTracker::LoadGameStatus() {
    savedGameProperties = GameRecords::LoadGame();
    savedPlayerProperties = GameRecords::LoadPlayer();
}

void GameStatusTracker::SaveGameStatus(bool forceSave) {
    if (!forceSave && !saveGameRequested)
        return;
    // The two records land together: a prize and the day it was claimed for, a gift and the coins it gave.
    const bool inLargerBatch = SaveBatch::Open() != nullptr;
    // The question about a larger batch comes first, so that this batch cannot be mistaken for an
    // outer one.
    RecordBatch batch;
    // Both results are stored before they are combined, so the second record is still attempted
    // when the first fails. Any failure keeps the flag up, and the next unforced call tries again.
    const bool gameWritten = GameRecords::Save(savedGameProperties);
    const bool playerWritten = GameRecords::Save(savedPlayerProperties);
    const SaveResult committed = batch.Commit();
    if (!committed)
        Log::Error("{}", committed.message);
    // Within a larger batch the records reach the disk only with it, which may yet fail: they stay pending.
    saveGameRequested = inLargerBatch || !(gameWritten && playerWritten && committed);
}

void GameStatusTracker::SetSavedGameProperties(const SavedGameProperties& record) {
    if (&record == &savedGameProperties)
        return;
    savedGameProperties = GameRecords::Mended(record);
    SaveGameStatus(true);
}

void GameStatusTracker::SetUserSavedProperties(const SavedPlayerProperties& record) {
    // `Mended` works on a copy, so `record` may be the stored record itself.
    savedPlayerProperties = GameRecords::Mended(record);
    SaveGameStatus(true);
}

// Preferences

int GameStatusTracker::SessionCount() const {
    return Preferences::GetInt("SessionCount");
}

void GameStatusTracker::SetSessionCount(int value) {
    Preferences::SetInt("SessionCount", value);
}

float GameStatusTracker::PlayTime() const {
    return Preferences::GetFloat("PlayTime");
}

void GameStatusTracker::SetPlayTime(float value) {
    Preferences::SetFloat("PlayTime", value);
}

// The stored number is the reverse of the answer: 0 means that the popup is still to come, 1 that
// it has been shown.
bool GameStatusTracker::FirstRateUsPopup() const {
    return Preferences::GetInt("FIRST_RATE_US_DISPLAY") == 0;
}

void GameStatusTracker::SetFirstRateUsPopup(bool value) {
    Preferences::SetInt("FIRST_RATE_US_DISPLAY", value ? 0 : 1);
}

// Progress

bool GameStatusTracker::IsCityOwned(GameCities city) const {
    return Holds(savedPlayerProperties.citiesUnlock, city);
}

// Only records ownership; neither the price nor the player's level is checked here, so callers
// decide that first.
void GameStatusTracker::UnlockLevel(GameCities city) {
    AddOnce(savedPlayerProperties.citiesUnlock, city);
}

void GameStatusTracker::UnlockAllLevels() {
    for (const GameCities city : EnumValues<GameCities>())
        UnlockLevel(city);
}

void GameStatusTracker::ChangeLifetimeChallangeState(ChallengesLifetimeEnum name, ChallengeState state) {
    auto& challenges = GetLifetimeChallenges().lifetimeChallenges;
    // A name without an entry is ignored. `LifetimeChallanges::Complete` gives every challenge
    // one, so this normally finds it.
    if (auto* challenge = FindEntry(challenges, &ChallengeLifetimeProperties::challengeName, name))
        Change(challenge->completed, state);
}

// Things that happen once

bool GameStatusTracker::FreeCoinsWasGived(FreeCoinsCategory category) const {
    return Holds(savedGameProperties.freeCoinsGived, category);
}

void GameStatusTracker::AddFreeCoinsCategory(FreeCoinsCategory category) {
    AddOnce(savedGameProperties.freeCoinsGived, category);
}

bool GameStatusTracker::CanShow(ShowOneTime item) const {
    return !Holds(savedPlayerProperties.showOneTime, item);
}

void GameStatusTracker::MarkAsSeen(ShowOneTime item) {
    AddOnce(savedPlayerProperties.showOneTime, item);
}

bool GameStatusTracker::NewCarToShow() const {
    // With no announced cars, all_of is true and there is nothing to show. With two cars of which
    // one was seen, the answer is true.
    return !std::ranges::all_of(newCars, [this](CarName car) { return CarWasSeen(car); });
}

bool GameStatusTracker::CarWasSeen(CarName car) const {
    return Holds(savedPlayerProperties.newCars, car);
}

void GameStatusTracker::AddNewCarWasSeen(CarName car) {
    AddOnce(savedPlayerProperties.newCars, car);
}

// The saved starts of the named timers

void GameStatusTracker::AddTimeToTimeHolder(std::string timeName, std::string time, std::string expireTime) {
    // The search needs `timeName` intact, so it is finished before the name is moved into the
    // entry below.
    TimeHolder* entry = FindEntry(savedPlayerProperties.timeHolder, &TimeHolder::timeName, timeName);
    // A known timer is overwritten in place and an unknown one gets a new entry, which keeps one
    // entry per name.
    Change(entry ? *entry : savedPlayerProperties.timeHolder.emplace_back(),
           {std::move(timeName), std::move(time), std::move(expireTime)});
}

void GameStatusTracker::DeleteTimeFromTimeHolder(std::string_view timeName) {
    const auto isNamed = [timeName](const TimeHolder& entry) { return entry.timeName == timeName; };
    // The flag goes up only if an entry was really removed.
    if (std::erase_if(savedPlayerProperties.timeHolder, isNamed) > 0)
        saveGameRequested = true;
}

bool GameStatusTracker::CheckIfExistInTimeHolder(std::string_view timeName) const {
    return FindEntry(savedPlayerProperties.timeHolder, &TimeHolder::timeName, timeName) != nullptr;
}

std::string GameStatusTracker::GetValueFromKeyTimeHodler(std::string_view timeName) const {
    const TimeHolder* entry = FindEntry(savedPlayerProperties.timeHolder, &TimeHolder::timeName, timeName);
    return entry ? entry->time : "";
}

// Car sales

std::optional<SaleCar> GameStatusTracker::GetSaleCar(CarName car) const {
    const SaleCar* sale = FindEntry(saleCars, &SaleCar::carName, car);
    return sale ? std::optional(*sale) : std::nullopt;
}

int GameStatusTracker::CurrentSaleNumber(CarName car) const {
    // The offer may have been withdrawn while its timer ran.
    const std::optional<SaleCar> sale = GetSaleCar(car);
    // Without an offer the number is 0, which is below the default campaign number of 1.
    return sale ? sale->saleNumber : 0;
}

SaleStatus GameStatusTracker::GetSaleCarStatus(CarName car) const {
    const SaleCarStatus* entry = FindEntry(savedPlayerProperties.saleCarStatus, &SaleCarStatus::carName, car);
    // For a sale that ended in campaign 2, an offer from campaign 2 or 3 reads as None, while one
    // from campaign 1, or no offer at all, still reads as Done.
    if (!entry || (entry->saleStatus == SaleStatus::Done && CurrentSaleNumber(car) >= entry->saleNumber))
        return SaleStatus::None;
    return entry->saleStatus;
}

// A sale in progress keeps its entry. An ended one is restarted under the offer's number by the
// same comparison that `GetSaleCarStatus` uses, so the two must change together.
void GameStatusTracker::AddSaleCar(CarName car) {
    SaleCarStatus* entry = FindEntry(savedPlayerProperties.saleCarStatus, &SaleCarStatus::carName, car);
    if (!entry)
        savedPlayerProperties.saleCarStatus.push_back({car, SaleStatus::InProgress, 0});
    else if (entry->saleStatus != SaleStatus::InProgress && CurrentSaleNumber(car) >= entry->saleNumber)
        *entry = {car, SaleStatus::InProgress, CurrentSaleNumber(car)};
    saveGameRequested = true;
}

void GameStatusTracker::SaleCarDone(CarName car) {
    // A car without an entry gets none here. If the offer has gone, 0 is stored, and the status
    // then reads as None because 0 >= 0.
    if (SaleCarStatus* entry = FindEntry(savedPlayerProperties.saleCarStatus, &SaleCarStatus::carName, car))
        *entry = {car, SaleStatus::Done, CurrentSaleNumber(car)};
    saveGameRequested = true;
}

} // namespace fc
