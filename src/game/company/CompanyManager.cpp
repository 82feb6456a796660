/*
 * Runs the shifts of the fleet, from sending a car out to paying for its work. Two flags per car
 * hold the state: sent to work, and shift finished; the start of a shift lives in the game status
 * under the car's name, and a timer object follows it while it runs. SendCarToWork sets the first
 * flag and starts the timer, EndShift sets the second, and ClaimProfit pays and clears both.
 * Loading rebuilds the timers from flags and starts, so those must stay in step. Revenue, fuel and
 * salary all derive from one progress fraction.
 */
#include "game/company/CompanyManager.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/TimeManagerWrapper.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/SourceModels.h"

#include <algorithm>
#include <cmath>

namespace fc {
namespace {

constexpr double kSecondsPerMinute = 60;
// The car's number is appended, and "_S" for a second reminder: car 4 has "DRIVER_SHIFT_4" and
// "DRIVER_SHIFT_4_S".
constexpr std::string_view kShiftReminder = "DRIVER_SHIFT_";
constexpr std::string_view kFleetReminder = "MULTIPLE_SHIFTS_ENDED";

GameStatusTracker& GameStatus() {
    return GameManager::Instance()->GameStatus();
}

CarName CarOf(int carIndex) {
    return static_cast<CarName>(carIndex);
}

// A number outside the list reads as false, so an unknown car counts as not at work.
bool Flag(const std::vector<bool>& flags, int index) {
    return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(index)];
}

// Writes outside the list are dropped and the list never grows, which is why records are widened
// to the full number of cars before use.
void SetFlag(std::vector<bool>& flags, int index, bool value) {
    if (index >= 0 && index < static_cast<int>(flags.size()))
        flags[static_cast<std::size_t>(index)] = value;
}

// Drops the fraction towards zero: 7.5 becomes 7 and -7.5 becomes -7.
int Truncated(float value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

CompanyManagerData& CompanyManager::Data() {
    return Global<CompanyManagerData>();
}

void CompanyManager::ReplaceData(CompanyManagerData record) {
    const std::size_t cars = static_cast<std::size_t>(EnumCount<CarName>());
    // Only ever widened: a longer list keeps its extra entries.
    if (record.CarSentToWork.size() < cars)
        record.CarSentToWork.resize(cars, false);
    if (record.ShiftFinished.size() < cars)
        record.ShiftFinished.resize(cars, false);
    Data() = std::move(record);
    if (const SaveResult result = SaveRecord(kFileName, Data()); !result)
        Log::Error("{}", result.message);
}

CompanyManager::CompanyManager() : totalCarsNr(EnumCount<CarName>()) {
    Log::Info("INITIALIZE COMPANY MANAGEMENT");
    auto loaded = Resources::Load<CompanyConfigurator>(CompanyConfigurator::kResourcePath);
    // A copy, so that the remote values set below do not change the loaded resource. Without the
    // resource the struct's defaults apply and both tables are empty.
    auto configuration =
        loaded ? std::make_shared<CompanyConfigurator>(*loaded) : std::make_shared<CompanyConfigurator>();
    const FirebaseRemoteConfigsValues& remote = FirebaseManager::RemoteConfigsValues();
    configuration->ShiftDuration = remote.CompanyManagementShiftDuration;
    configuration->BaseRevenueRate = remote.CompanyManagementBaseRevenueRate;
    companyConfigurator = std::move(configuration);

    // The shift length and the timer slots must be ready before LoadData, since resuming shifts
    // uses both.
    shiftSeconds = companyConfigurator->ShiftDuration * kSecondsPerMinute;
    timeManagers.resize(static_cast<std::size_t>(totalCarsNr));
    LoadData();
}

CompanyManager::~CompanyManager() = default;

// Fills the shared record from storage. It is reset again when the read fails, so nothing
// half-read remains, and then brought to a usable shape before the shifts resume.
void CompanyManager::LoadData() {
    CompanyManagerData& data = Data();
    data = {};
    if (LoadRecord(kFileName, data))
        Log::Info("Data Loaded");
    else
        data = {};
    // A record from before the newest models came is widened first, so that a shift that ends at once below can
    // mark any car.
    const std::size_t cars = static_cast<std::size_t>(totalCarsNr);
    if (data.CarSentToWork.size() < cars)
        data.CarSentToWork.resize(cars, false);
    if (data.ShiftFinished.size() < cars)
        data.ShiftFinished.resize(cars, false);
    data.CompanySize = std::max(data.CompanySize, COMPANY_START_SIZE);
    ResumeShifts();
}

// First drops all timers, then settles each car by its flags and saved start. Not out: a leftover
// start is deleted. Out and finished: it waits for its claim without a timer. Out, unfinished,
// with a start: it is timed again. Out, unfinished, without a start: it is marked finished.
void CompanyManager::ResumeShifts() {
    // A timer holds the start that it read when it began; a restored record may have another, or no shift at all.
    for (Ref<TimeManager>& timer : timeManagers) {
        if (timer) {
            // Stopped first, because destruction waits until the end of the frame and the old
            // timer should not go on running beside its replacement.
            timer->StopAllRoutines();
            Destroy(&timer->Owner());
        }
        timer = nullptr;
    }

    CompanyManagerData& data = Data();
    bool changed = false;
    for (int car = 0; car < totalCarsNr; ++car) {
        // A start left behind by a car that is not out would be taken up by its next shift, which would then end
        // too soon.
        if (!Flag(data.CarSentToWork, car) && GameStatus().CheckIfExistInTimeHolder(EnumName(CarOf(car)))) {
            GameStatus().DeleteTimeFromTimeHolder(EnumName(CarOf(car)));
            GameStatus().SaveGameStatus(false);
        }
        if (!Flag(data.CarSentToWork, car) || Flag(data.ShiftFinished, car))
            continue;
        // A shift whose start was lost cannot be timed again without starting it afresh, which would take its pay;
        // it counts as done.
        if (!GameStatus().CheckIfExistInTimeHolder(EnumName(CarOf(car)))) {
            SetFlag(data.ShiftFinished, car, true);
            changed = true;
            continue;
        }
        StartShiftTimer(car);
    }
    // One save after the loop covers all cars that were marked finished.
    if (changed)
        SaveData();
}

// The timer is created under the car's name, the same key under which its start is looked up and
// which EndShift turns back into a car. The slot stays empty if the timer has already run out, and
// the car then counts as fully progressed.
void CompanyManager::StartShiftTimer(int carIndex) {
    const auto onEnd = WhileAlive(this, [this](const std::string& carName) { EndShift(carName); });
    TimeManager& timer = GameManager::Instance()->TimeManagerWrapper().CreateNewTimeManager(
        EnumName(CarOf(carIndex)), shiftSeconds, onEnd, true, true, true);
    // A shift that ended while the game was closed has already run out; its timer is on its way out.
    if (timer.Owner().IsActive())
        timeManagers[static_cast<std::size_t>(carIndex)] = timer;
}

bool CompanyManager::SendCarToWork(int carIndex) {
    if (carIndex < 0 || carIndex >= totalCarsNr || IsAtWork(carIndex) || AllSlotsUsed() ||
        !CarDealer::IsCarOwned(CarOf(carIndex)))
        return false;
    // The flags are set before the timer starts: EndShift ignores a car that is not at work, and
    // clearing the finished flag later could erase an end reported at once.
    CompanyManagerData& data = Data();
    SetFlag(data.CarSentToWork, carIndex, true);
    SetFlag(data.ShiftFinished, carIndex, false);
    StartShiftTimer(carIndex);
    SaveData();
    GameManager::Instance()->NotificationManager().AddShiftEndedNotification(carIndex);

    FirebaseSessionInformation::Current().SendedCarsToWork = true;
    FirebaseManager::SendCustomEvent("send_to_work", {{"car_name", EnumName(CarOf(carIndex))}});
    return true;
}

// Marks the shift as finished but leaves the car at work, so it keeps its slot in the fleet until
// its profit is claimed.
void CompanyManager::EndShift(const std::string& carName) {
    const std::optional<CarName> car = ParseEnum<CarName>(carName);
    if (!car) {
        Log::Error("A shift ended for {}, which is no car", carName);
        return;
    }
    timeManagers[static_cast<std::size_t>(ToInt(*car))] = nullptr;
    // A restored record may have called the car back meanwhile; a car that is not out cannot come back.
    if (!IsAtWork(ToInt(*car)))
        return;
    // Stored before the event is raised, so handlers that ask IsShiftFinished already get the new
    // answer.
    SetFlag(Data().ShiftFinished, ToInt(*car), true);
    SaveData();
    if (shiftEnded.HasHandlers())
        shiftEnded.Raise();
}

int CompanyManager::ClaimProfit(int carIndex, bool rewarded, bool claimAll) {
    if (!IsAtWork(carIndex))
        return 0;
    // Read before the timer is ended below, since without a timer the progress would be 1 and a
    // shift cut short would be paid in full.
    const float progress = GetProgress(carIndex);
    const int revenue = CalculateCarRevenue(carIndex, progress);
    const int fuel = CalculateFuelCost(carIndex, progress);
    const int salary = CalculateSalary(carIndex, progress);
    // For example, revenue 75, fuel 7 and salary 22 leave 46, or 92 when rewarded.
    const int profit = revenue - fuel - salary;
    const int amount = rewarded ? SaturatingAdd(profit, profit) : profit;

    // The money and the freed car land together, so that a crash can neither free the car unpaid nor pay it twice.
    RecordBatch batch;
    GameStatusTracker& status = GameStatus();
    status.AddMoney(amount);
    status.AddAllTimeMoney(amount);
    CompanyManagerData& data = Data();
    data.TotalProfitMade = SaturatingAdd(data.TotalProfitMade, amount);
    // Cleared before the timer is ended: should that reach EndShift, the car is no longer at work
    // and the call returns without marking or announcing anything.
    SetFlag(data.CarSentToWork, carIndex, false);
    SetFlag(data.ShiftFinished, carIndex, false);
    // A shift cut short ends its timer as if it had run out, but is not reported as ended. So does one claimed in the
    // moment between its end and its timer's next look: its start left behind would time the car's next shift.
    if (TimeManager* timer = TimeManagerOf(carIndex))
        timer->TimeExipre(true);
    else if (status.CheckIfExistInTimeHolder(EnumName(CarOf(carIndex))))
        status.DeleteTimeFromTimeHolder(EnumName(CarOf(carIndex)));
    timeManagers[static_cast<std::size_t>(carIndex)] = nullptr;

    fc::NotificationManager& reminders = GameManager::Instance()->NotificationManager();
    const std::string car = std::to_string(carIndex);
    // The fleet's reminders are cleared along with the car's own on every claim, even while other
    // cars are still out.
    for (const std::string& id : {std::string(kShiftReminder) + car, std::string(kShiftReminder) + car + "_S",
                                  std::string(kFleetReminder), std::string(kFleetReminder) + "_S"})
        reminders.ClearNotification(id);

    // Both records are saved while the batch is open, and the commit must follow them. If it
    // fails, the error is logged and the new state stays in memory.
    status.SaveGameStatus(false);
    SaveData();
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);

    FirebaseSessionInformation::Current().ClaimedShifts = true;
    // Reports the time worked and the profit before doubling: 900 seconds at progress 0.75 give
    // 675.
    FirebaseManager::SendSourceEvent(
        FirebaseCompanyModel(EnumName(CarOf(carIndex)), static_cast<int>(shiftSeconds * progress), profit, claimAll));
    if (rewarded)
        FirebaseManager::SendSourceEvent(FirebaseDoubleShiftRewardModel(amount, "money"));
    return amount;
}

// The list is complete before the first claim, because each claim clears the flags it is built
// from. Every car is paid and saved in a batch of its own.
void CompanyManager::ClaimTotalProfit(bool allCars) {
    for (const int car : ClaimableCars(allCars))
        ClaimProfit(car, false, true);
}

float CompanyManager::GetProgress(int carIndex) const {
    const TimeManager* timer = TimeManagerOf(carIndex);
    // Covers a finished shift, which has no timer and is due its full pay, and keeps a shift
    // length of zero out of the division below.
    if (!timer || shiftSeconds <= 0)
        return 1;
    // The remaining span counts as negative here, rising to 0 at the end: in a shift of 900
    // seconds, -900 gives 0, -225 gives 0.75 and 0 gives 1. The clamp holds the result in range
    // when the clock lies outside the shift.
    const double progress = timer->GetRemainingTimeSpan() / shiftSeconds + 1;
    return static_cast<float>(std::clamp(progress, 0.0, 1.0));
}

// Revenue of a whole shift, still unrounded: a multiplier of 1.5 on a base of 100 gives 150.
float CompanyManager::RevenueShare(int carIndex) const {
    const CarCategory category = CarDefaults::GetCarCaracteristics(CarOf(carIndex)).category;
    return companyConfigurator->CategoryConfig(category).RevenueMultiplier *
           static_cast<float>(companyConfigurator->BaseRevenueRate);
}

int CompanyManager::CalculateCarRevenue(int carIndex, float progress) const {
    return Truncated(RevenueShare(carIndex) * progress);
}

// Taken from the revenue already cut to whole money: a share of 0.1 of 75 is 7.5, charged as 7.
int CompanyManager::CalculateFuelCost(int carIndex, float progress) const {
    const float share = companyConfigurator->CarConfig(CarOf(carIndex)).FuelCostPercentage;
    return Truncated(share * static_cast<float>(CalculateCarRevenue(carIndex, progress)));
}

int CompanyManager::CalculateSalary(int carIndex, float progress) const {
    const CarCategory category = CarDefaults::GetCarCaracteristics(CarOf(carIndex)).category;
    return Truncated(static_cast<float>(companyConfigurator->CategoryConfig(category).Salary) * progress);
}

// Subtracts the whole figures rather than rounding the difference, so the lines on screen add up.
// At progress 0.75, a revenue of 100, a fuel share of 0.1 and a salary of 30 give 75 - 7 - 22 =
// 46, where exact fractions would give 45.
int CompanyManager::CalculateProfit(int carIndex, float progress) const {
    return CalculateCarRevenue(carIndex, progress) - CalculateFuelCost(carIndex, progress) -
           CalculateSalary(carIndex, progress);
}

// With allCars, shifts still running are included; a finished car is in the list either way.
std::vector<int> CompanyManager::ClaimableCars(bool allCars) const {
    std::vector<int> cars;
    for (int car = 0; car < totalCarsNr; ++car)
        if (IsAtWork(car) && (allCars || IsShiftFinished(car)))
            cars.push_back(car);
    return cars;
}

// Takes one of the Calculate methods as a member pointer. Each car's figure is cut to whole money
// before it is added, as when the cars are claimed one by one.
template <class Figure>
int CompanyManager::SumOverClaimable(bool allCars, Figure figure) const {
    int sum = 0;
    for (const int car : ClaimableCars(allCars))
        sum += (this->*figure)(car, GetProgress(car));
    return sum;
}

// A progress of 1 for each car gives what its whole shift brings, however far it has come.
template <class Figure>
int CompanyManager::SumOverWorking(Figure figure) const {
    int sum = 0;
    for (const int car : ClaimableCars(true))
        sum += (this->*figure)(car, 1.f);
    return sum;
}

int CompanyManager::CalculateCurrentTotalRevenue(bool allCars) const {
    return SumOverClaimable(allCars, &CompanyManager::CalculateCarRevenue);
}

int CompanyManager::CalculateCurrentTotalSalaries(bool allCars) const {
    return SumOverClaimable(allCars, &CompanyManager::CalculateSalary);
}

int CompanyManager::CalculateCurrentTotalFuelCost(bool allCars) const {
    return SumOverClaimable(allCars, &CompanyManager::CalculateFuelCost);
}

int CompanyManager::CalculateCurrentTotalProfit(bool allCars) const {
    return CalculateCurrentTotalRevenue(allCars) - CalculateCurrentTotalFuelCost(allCars) -
           CalculateCurrentTotalSalaries(allCars);
}

int CompanyManager::CalculateTotalRevenue() const {
    return SumOverWorking(&CompanyManager::CalculateCarRevenue);
}

int CompanyManager::CalculateExpenses() const {
    return SumOverWorking(&CompanyManager::CalculateSalary) + SumOverWorking(&CompanyManager::CalculateFuelCost);
}

int CompanyManager::CalculateTotalProfit() const {
    return CalculateTotalRevenue() - CalculateExpenses();
}

bool CompanyManager::IsAtWork(int carIndex) const {
    return Flag(Data().CarSentToWork, carIndex);
}

bool CompanyManager::IsShiftFinished(int carIndex) const {
    return Flag(Data().ShiftFinished, carIndex);
}

// Includes cars whose shift has ended but is not yet claimed.
int CompanyManager::NumberOfWorkingCars() const {
    return static_cast<int>(std::ranges::count(Data().CarSentToWork, true));
}

int CompanyManager::GetActualSize() const {
    return Data().CompanySize;
}

bool CompanyManager::AllSlotsUsed() const {
    // A fleet may hold more cars at work than its size after a restored copy; it is full all the same.
    return NumberOfWorkingCars() >= GetActualSize();
}

bool CompanyManager::MaxSizeReached() const {
    return GetActualSize() >= CarDefaults::GetNumberOfCars();
}

void CompanyManager::UpgradeCompanySize() {
    if (MaxSizeReached())
        return;
    ++Data().CompanySize;
    SaveData();
}

int CompanyManager::GetUpgradeSizePrice() const {
    const std::vector<int>& costs = companyConfigurator->UpgradeCosts;
    if (costs.empty())
        return 0;
    // The step is how far the fleet has grown, held inside the table: with 3 costs, growth of 0, 1
    // and 2 picks each in turn, and growth of 5 still picks the last.
    const int step = std::clamp(GetActualSize() - COMPANY_START_SIZE, 0, static_cast<int>(costs.size()) - 1);
    return costs[static_cast<std::size_t>(step)];
}

void CompanyManager::CompanyCreated() {
    Data().CompanyCreated = true;
    SaveData();
}

// Can be const because the record is shared and not a member. A failed write is only logged, and
// callers are not told.
void CompanyManager::SaveData() const {
    if (const SaveResult result = SaveRecord(kFileName, Data()); !result)
        Log::Error("{}", result.message);
    else
        Log::Info("Company Saved");
}

// Having this check in one place makes a timer that has just run out look the same to callers as
// none: GetProgress gives 1, and ClaimProfit deletes the saved start itself.
TimeManager* CompanyManager::TimeManagerOf(int carIndex) const {
    if (carIndex < 0 || carIndex >= totalCarsNr)
        return nullptr;
    TimeManager* timer = timeManagers[static_cast<std::size_t>(carIndex)];
    // A timer that has run out is put out of sight at once, and destroyed at the end of the frame.
    return timer && timer->Owner().IsActive() ? timer : nullptr;
}

} // namespace fc
