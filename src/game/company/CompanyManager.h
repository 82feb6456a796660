#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/catalogue/CarName.h"
#include "game/company/CompanyConfigurator.h"
#include "game/company/CompanyManagerData.h"

#include <memory>

namespace fc {

class TimeManager;

/// The player's taxi company: owned cars are sent on shifts of wall-clock time, earn by the minute, and pay their
/// profit, less fuel and the driver's salary, when the player claims it. Made by `GameManager` on first use; it keeps
/// one shift timer for each car at work, and the timers run on while the game is closed.
///
/// Money figures are whole; a shift's progress is a fraction from 0 to 1.
class CompanyManager : public Tracked {
public:
    static constexpr int COMPANY_START_SIZE = CompanyManagerData::kStartSize;
    static constexpr std::string_view kFileName = "/CompanyManager";

    /// A shift's time is up. The garage refreshes its buttons.
    static inline Event<> shiftEnded;

    /// The company record of this run, shared by every user of the class. It is read when `GameManager` first makes
    /// the manager.
    static CompanyManagerData& Data();
    /// Puts a restored copy in place of the record and writes it. Running timers stay as they are until
    /// `ResumeShifts`; a car at work without one counts as back from its shift.
    static void ReplaceData(CompanyManagerData record);

    /// Loads the tuning and the record, and resumes the shifts that were running.
    CompanyManager();
    ~CompanyManager();

    /// Starts a shift for an owned car that is not at work, while a slot is free. False, and nothing done, otherwise:
    /// the caller checks `AllSlotsUsed` first, to offer a larger fleet.
    bool SendCarToWork(int carIndex);
    /// The shift timer's call, with the model's name.
    void EndShift(const std::string& carName);
    /// Pays the car's shift at its progress: twice the profit when `rewarded` (after a rewarded video). A shift that
    /// has not ended is cut short. Returns the money credited; 0, and nothing done, for a car that is not at work.
    int ClaimProfit(int carIndex, bool rewarded, bool claimAll);
    /// Claims every car at work, or with `allCars` false only those whose shift has ended.
    void ClaimTotalProfit(bool allCars);

    /// 1 where no shift runs.
    float GetProgress(int carIndex) const;
    int CalculateCarRevenue(int carIndex, float progress) const;
    int CalculateFuelCost(int carIndex, float progress) const;
    int CalculateSalary(int carIndex, float progress) const;
    /// May be negative.
    int CalculateProfit(int carIndex, float progress) const;

    // Sums over the cars that ClaimTotalProfit(allCars) would claim, each at its own progress.

    int CalculateCurrentTotalRevenue(bool allCars) const;
    int CalculateCurrentTotalSalaries(bool allCars) const;
    int CalculateCurrentTotalFuelCost(bool allCars) const;
    int CalculateCurrentTotalProfit(bool allCars) const;
    int NumberOfClaimableCars(bool allCars) const { return static_cast<int>(ClaimableCars(allCars).size()); }

    // Whole shifts of every car at work.

    int CalculateTotalRevenue() const;
    /// Salaries and fuel.
    int CalculateExpenses() const;
    int CalculateTotalProfit() const;

    bool IsAtWork(int carIndex) const;
    bool IsShiftFinished(int carIndex) const;
    int NumberOfWorkingCars() const;
    int GetActualSize() const;
    bool AllSlotsUsed() const;
    bool MaxSizeReached() const;
    /// One more car may work at once, unless the fleet is as large as the catalogue. Saves the company; the caller
    /// pays, and saves the game state.
    void UpgradeCompanySize();
    /// Coins for the next size step.
    int GetUpgradeSizePrice() const;
    /// The player has founded the company.
    void CompanyCreated();
    void SaveData() const;

    /// Ends every running shift timer and times the record's shifts afresh from their saved starts, as at start-up:
    /// after the record and the player record's timer starts have been restored.
    void ResumeShifts();

    /// The car's running shift timer, or null.
    TimeManager* TimeManagerOf(int carIndex) const;
    const CompanyConfigurator& Configuration() const { return *companyConfigurator; }
    double ShiftSeconds() const { return shiftSeconds; }

private:
    void LoadData();
    void StartShiftTimer(int carIndex);
    /// The cars that ClaimTotalProfit(allCars) would claim, in car order.
    std::vector<int> ClaimableCars(bool allCars) const;
    template <class Figure>
    int SumOverClaimable(bool allCars, Figure figure) const;
    template <class Figure>
    int SumOverWorking(Figure figure) const;
    float RevenueShare(int carIndex) const;

    std::shared_ptr<const CompanyConfigurator> companyConfigurator;
    int totalCarsNr = 0;
    double shiftSeconds = 0;
    std::vector<Ref<TimeManager>> timeManagers;
};

} // namespace fc
