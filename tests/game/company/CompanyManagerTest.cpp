/*
 * Follows cars through their shifts: sent to work, timed by the wall clock, finished or cut short,
 * and claimed for money. Tests move the clock by hand and then let the game run briefly, because a
 * timer marks its shift finished when it next looks. Restarting the game in between shows what was
 * written to the files. A shift lives in two places, the company's record and the start time kept
 * with the game status, and many tests check that the two stay in step.
 */
#include "game/company/CompanyManager.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Resources.h"
#include "engine/storage/RecordJson.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/SavedTime.h"
#include "support/GameTest.h"

namespace fc {
namespace {

// In seconds, the unit in which the wall clock is moved.
constexpr double kMinute = 60;
constexpr CarName kTaxi = CarName::CrownVicTaxi;
constexpr CarName kSupra = CarName::ToyotaSupra2020;
// The company's methods and the lists in its record go by the car's place in the enum.
constexpr int kTaxiIndex = ToInt(kTaxi);
constexpr int kSupraIndex = ToInt(kSupra);

/// Every category earns 1.5 times the base rate of 100 and pays its driver 40; fuel takes a tenth.
class CompanyManagerTest : public GameTest {
protected:
    void AddTestContent() override {
        Resources::Register<CompanyConfigurator>(std::string(CompanyConfigurator::kResourcePath), [] {
            // With these figures a whole shift of either car earns 100 * 1.5 = 150, less 15 for
            // fuel and 40 for the driver, which leaves the 95 that the tests expect.
            CompanyConfigurator config;
            for (const CarName car : EnumValues<CarName>())
                config.CarCompanyManagementConfigs.push_back({EnumName(car), car, 0.1f});
            for (const CarCategory category : EnumValues<CarCategory>())
                config.CarCategoriesConfigs.push_back({EnumName(category), category, 40, 1.5f});
            config.UpgradeCosts = {10, 20, 30};
            return config;
        });
    }

    // Leaves the player with two cars, as the taxi is owned from the start.
    void SetUp() override {
        StartGame();
        CarDealer::BuyCar(kSupra);
    }

    static CompanyManager& Company() { return Game().CompanyManager(); }
    /// Made with the company.
    static CompanyManagerData& Record() {
        Company();
        return CompanyManager::Data();
    }

    /// Runs long enough for a timer that has run out to notice.
    void Settle() { RunFor(1); }

    /// The ids of the pending reminders, in order.
    static std::vector<std::string> Reminders() {
        std::vector<std::string> ids;
        for (const auto& [id, reminder] : Game().NotificationManager().PendingNotifications())
            ids.push_back(id);
        return ids;
    }
};

TEST_F(CompanyManagerTest, AShiftsMoneyFollowsItsProgress) {
    struct Case {
        float progress;
        int revenue, fuel, salary, profit;
    };
    // At half a shift the fuel of 7.5 is cut to 7. The profit is then worked out from the rounded
    // parts, 75 - 7 - 20 = 48, and not as half of 95.
    for (const Case& each : {Case{1, 150, 15, 40, 95}, Case{0.5f, 75, 7, 20, 48}, Case{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(each.progress);
        EXPECT_EQ(Company().CalculateCarRevenue(kTaxiIndex, each.progress), each.revenue);
        EXPECT_EQ(Company().CalculateFuelCost(kTaxiIndex, each.progress), each.fuel);
        EXPECT_EQ(Company().CalculateSalary(kTaxiIndex, each.progress), each.salary);
        EXPECT_EQ(Company().CalculateProfit(kTaxiIndex, each.progress), each.profit);
    }
}

TEST_F(CompanyManagerTest, AShiftPaysInPartWhenCutShortAndInFullWhenFinished) {
    ASSERT_TRUE(Company().SendCarToWork(kTaxiIndex));
    ASSERT_TRUE(Company().SendCarToWork(kSupraIndex));
    EXPECT_EQ(Company().NumberOfWorkingCars(), 2);

    // Five minutes later, in another run: a third of the shift is done.
    RestartGame(5 * kMinute);
    // Taken after the restart, so that the comparison below covers nothing but the claim.
    const int money = Status().TotalMoney();
    EXPECT_NEAR(Company().GetProgress(kTaxiIndex), 1 / 3.f, 0.01f);
    EXPECT_FALSE(Company().IsShiftFinished(kTaxiIndex));
    const int paid = Company().ClaimProfit(kTaxiIndex, false, false);
    // One third of a shift gives 50 - 5 - 13 = 32, while 95 / 3 is 31 in whole numbers. The margin
    // covers this rounding and the moments that pass before the claim.
    EXPECT_NEAR(paid, 95 / 3, 2);
    EXPECT_EQ(Status().TotalMoney(), money + paid);
    EXPECT_FALSE(Company().IsAtWork(kTaxiIndex));
    EXPECT_EQ(Company().ClaimProfit(kTaxiIndex, false, false), 0) << "a claimed car pays nothing more";

    // The other shift ends while the game is closed, and stays ended through a further run.
    RestartGame(20 * kMinute);
    // Checked without letting the game run first: a shift that ran out while the game was closed
    // is settled when the company is made, not by a timer.
    EXPECT_TRUE(Company().IsShiftFinished(kSupraIndex)) << "finished as soon as the company is made";
    // By this second start the shift has already been marked as finished, so the state has to
    // survive without a running timer.
    RestartGame(kMinute);
    EXPECT_TRUE(Company().IsShiftFinished(kSupraIndex));
    // Exactly 1 although far more than a shift has gone by: progress stops at the end, and so does
    // the pay.
    EXPECT_EQ(Company().GetProgress(kSupraIndex), 1);
    Settle();
    EXPECT_EQ(Company().GetProgress(kSupraIndex), 1) << "no new shift began";

    const int before = Status().TotalMoney();
    EXPECT_EQ(Company().ClaimProfit(kSupraIndex, false, false), 95);
    EXPECT_EQ(Status().TotalMoney(), before + 95);
    EXPECT_EQ(Company().NumberOfWorkingCars(), 0);

    // Both records were written by the claim.
    RestartGame();
    EXPECT_EQ(Status().TotalMoney(), before + 95);
    // The first claim was made two restarts ago, so the total has to add up across runs.
    EXPECT_EQ(Record().TotalProfitMade, paid + 95);
    EXPECT_FALSE(Company().IsAtWork(kSupraIndex));
}

TEST_F(CompanyManagerTest, AShiftEndsWhileTheGameRuns) {
    int endings = 0;
    CompanyManager::shiftEnded.Add(&Game(), [&] { ++endings; });
    Company().SendCarToWork(kTaxiIndex);
    WallClock::Advance(15 * kMinute);
    Settle();
    // One shift raises the event once, even though the game runs on for a second after the end.
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(Company().IsShiftFinished(kTaxiIndex));
    // A finished car still counts as at work until its profit is claimed. Its timer and its stored
    // start are gone by then, so the finished mark is what is left to go by.
    EXPECT_TRUE(Company().IsAtWork(kTaxiIndex));
    EXPECT_EQ(Company().TimeManagerOf(kTaxiIndex), nullptr);
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder(EnumName(kTaxi)));
}

TEST_F(CompanyManagerTest, AClaimAfterAVideoPaysTwice) {
    Company().SendCarToWork(kTaxiIndex);
    WallClock::Advance(16 * kMinute);
    Settle();
    const int money = Status().TotalMoney(), allTime = Status().AllTimeMoney();
    // One minute over the shift adds nothing: the sum is twice the full 95. The second argument
    // asks for the doubling.
    EXPECT_EQ(Company().ClaimProfit(kTaxiIndex, true, false), 190);
    EXPECT_EQ(Status().TotalMoney(), money + 190);
    EXPECT_EQ(Status().AllTimeMoney(), allTime + 190);
    EXPECT_EQ(Record().TotalProfitMade, 190);
}

TEST_F(CompanyManagerTest, AClaimBeforeTheTimerNoticesTheEndLeavesNothingOfTheShiftBehind) {
    ASSERT_TRUE(Company().SendCarToWork(kTaxiIndex));
    RunFrames();
    // The shift has just run out and the timer has not looked since: the claim pays it in full.
    WallClock::Advance(15 * kMinute + 0.2);
    // The progress is already past the end here, yet the pay stays at that of one whole shift.
    EXPECT_EQ(Company().ClaimProfit(kTaxiIndex, false, false), 95);
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder(EnumName(kTaxi))) << "the shift's start is gone with it";

    // Sent out again at once, the car begins a whole new shift.
    const int money = Status().TotalMoney();
    // Had the old start been left behind, this shift would count as fifteen minutes old and be
    // finished at once, so a player could claim full pay again and again.
    ASSERT_TRUE(Company().SendCarToWork(kTaxiIndex));
    Settle();
    EXPECT_FALSE(Company().IsShiftFinished(kTaxiIndex));
    EXPECT_LT(Company().GetProgress(kTaxiIndex), 0.01f);
    // About a second of a 900-second shift has passed, worth roughly a tenth of a credit, so at
    // most 1 is paid.
    EXPECT_LE(Company().ClaimProfit(kTaxiIndex, false, false), 1);
    EXPECT_LE(Status().TotalMoney(), money + 1);
}

TEST_F(CompanyManagerTest, AClaimOnAFullWalletLeavesItFull) {
    // The doubled claim of 190 would go 90 past the largest int. A sum that wrapped round would be
    // negative and fail the checks below, while one that stops at the limit passes.
    constexpr int kNearlyFull = std::numeric_limits<int>::max() - 100;
    Company().SendCarToWork(kTaxiIndex);
    WallClock::Advance(16 * kMinute);
    Settle();
    Status().SetTotalMoney(kNearlyFull);
    Status().SetAllTimeMoney(kNearlyFull);
    // The company's own total is a separate sum and needs the same limit as the wallet.
    Record().TotalProfitMade = kNearlyFull;
    Company().ClaimProfit(kTaxiIndex, true, false);
    EXPECT_GE(Status().TotalMoney(), kNearlyFull);
    EXPECT_GE(Status().AllTimeMoney(), kNearlyFull);
    EXPECT_GE(Record().TotalProfitMade, kNearlyFull);
}

TEST_F(CompanyManagerTest, OnlyOwnedIdleCarsCanBeSent) {
    EXPECT_FALSE(Company().SendCarToWork(ToInt(CarName::BugattiChiron))) << "not owned";
    // One below the first index and, on the next line, one past the last: both must be refused
    // before they are used to reach into the lists.
    EXPECT_FALSE(Company().SendCarToWork(-1));
    EXPECT_FALSE(Company().SendCarToWork(EnumCount<CarName>()));
    EXPECT_EQ(Company().ClaimProfit(kTaxiIndex, false, false), 0) << "an idle car has nothing to claim";
    EXPECT_EQ(Record().TotalProfitMade, 0);

    ASSERT_TRUE(Company().SendCarToWork(kTaxiIndex));
    EXPECT_FALSE(Company().SendCarToWork(kTaxiIndex)) << "already at work";
    EXPECT_EQ(Company().NumberOfWorkingCars(), 1);
}

TEST_F(CompanyManagerTest, ClaimingHalfwayFreesTheSlotAndItsReminders) {
    Company().SendCarToWork(kTaxiIndex);
    // One shift sets two reminders, and both ids carry the car's index, 16 for the taxi. They have
    // to go together when the shift is cut short.
    EXPECT_EQ(Reminders(), (std::vector<std::string>{"DRIVER_SHIFT_16", "DRIVER_SHIFT_16_S"}));
    WallClock::Advance(7.5 * kMinute);
    EXPECT_NEAR(Company().GetProgress(kTaxiIndex), 0.5f, 0.01f);
    Company().ClaimProfit(kTaxiIndex, false, false);
    EXPECT_TRUE(Reminders().empty());
    EXPECT_EQ(Company().NumberOfWorkingCars(), 0);
    // The stored start must go too, or the next shift would seem to have begun seven and a half
    // minutes ago.
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder(EnumName(kTaxi)));

    // The cut shift does not come back as finished, and the car may go out again at once.
    Settle();
    EXPECT_FALSE(Company().IsShiftFinished(kTaxiIndex));
    ASSERT_TRUE(Company().SendCarToWork(kTaxiIndex));
    EXPECT_NEAR(Company().GetProgress(kTaxiIndex), 0, 0.01f);
}

TEST_F(CompanyManagerTest, ClaimingAllTakesTheFinishedOrEveryCar) {
    Company().SendCarToWork(kTaxiIndex);
    WallClock::Advance(15 * kMinute);
    Settle();
    // Sent out after the taxi has finished, so that the next step leaves one car done and the
    // other halfway.
    Company().SendCarToWork(kSupraIndex);
    WallClock::Advance(7.5 * kMinute);

    EXPECT_EQ(Company().CalculateCurrentTotalProfit(false), 95);
    // The argument decides whether cars still working are counted: 95 for the taxi alone, 95 + 48
    // = 143 with the Supra's half shift.
    EXPECT_NEAR(Company().CalculateCurrentTotalProfit(true), 95 + 48, 1);
    EXPECT_EQ(Company().CalculateTotalRevenue(), 300) << "whole shifts of both";
    // Like the revenue above, this counts whole shifts whatever the progress, so the halfway car
    // costs its full 55.
    EXPECT_EQ(Company().CalculateExpenses(), 2 * (40 + 15));

    Company().ClaimTotalProfit(false);
    EXPECT_FALSE(Company().IsAtWork(kTaxiIndex));
    EXPECT_TRUE(Company().IsAtWork(kSupraIndex));
    Company().ClaimTotalProfit(true);
    EXPECT_EQ(Company().NumberOfWorkingCars(), 0);
    // The two claims add up to what one claim of every car would have paid; the taxi is not paid
    // twice.
    EXPECT_NEAR(Record().TotalProfitMade, 95 + 48, 1);
}

TEST_F(CompanyManagerTest, TheFleetGrowsAStepAtATime) {
    // Marks cars as working straight in the record, without owning them or starting timers,
    // because the player has too few cars to fill the slots.
    Record().CarSentToWork.assign(Record().CarSentToWork.size(), false);
    for (int car = 0; car < CompanyManager::COMPANY_START_SIZE; ++car)
        Record().CarSentToWork[static_cast<std::size_t>(car)] = true;
    EXPECT_TRUE(Company().AllSlotsUsed());

    EXPECT_FALSE(Company().SendCarToWork(kTaxiIndex)) << "no slot is free";

    // The price list has three entries, and the last one stays in force for later steps: the
    // fourth step costs 30 again.
    for (const int expected : {10, 20, 30, 30}) {
        EXPECT_EQ(Company().GetUpgradeSizePrice(), expected) << "at size " << Company().GetActualSize();
        Company().UpgradeCompanySize();
    }
    EXPECT_FALSE(Company().AllSlotsUsed());
    EXPECT_TRUE(Company().SendCarToWork(kTaxiIndex));

    // With as many slots as there are cars, a further upgrade changes nothing.
    Record().CompanySize = CarDefaults::GetNumberOfCars();
    EXPECT_TRUE(Company().MaxSizeReached());
    Company().UpgradeCompanySize();
    EXPECT_EQ(Company().GetActualSize(), 84);
}

TEST_F(CompanyManagerTest, AShortRecordIsWidenedBeforeItsShiftsResume) {
    // A record from a game with ten models, whose fourth car went to work twenty minutes ago.
    CompanyManagerData old{.CompanyCreated = true, .CompanyName = "OLD CABS", .CompanySize = 6};
    // Ten entries stand in for a shorter enum. Car 3 must keep its place when the lists grow.
    old.CarSentToWork.assign(10, false);
    old.ShiftFinished.assign(10, false);
    old.CarSentToWork[3] = true;
    ASSERT_TRUE(SaveRecord(CompanyManager::kFileName, old));
    const auto car = static_cast<CarName>(3);
    // Twenty minutes since the start of a fifteen-minute shift: it ended five minutes ago and has
    // to be found finished.
    Status().AddTimeToTimeHolder(EnumName(car), FormatSerial(WallClock::Now() + -20 * kMinute),
                                 FormatDuration(15 * kMinute));
    // The restart reads the status from its file, so the start added above has to be written
    // first.
    Status().SaveGameStatus(true);

    RestartGame();
    EXPECT_EQ(Record().CarSentToWork.size(), 84u);
    EXPECT_EQ(Record().ShiftFinished.size(), 84u);
    EXPECT_TRUE(Company().IsShiftFinished(3));
    EXPECT_TRUE(Company().IsAtWork(3));
    EXPECT_EQ(Record().CompanyName, "OLD CABS");
    EXPECT_EQ(Company().GetActualSize(), 6);

    CompanyManagerData stored;
    // Reads the file itself, because the record in memory is wide enough whether or not it was
    // saved.
    ASSERT_TRUE(LoadRecord(CompanyManager::kFileName, stored));
    EXPECT_EQ(stored.ShiftFinished.size(), 84u) << "the shift's end wrote the widened record";
}

TEST_F(CompanyManagerTest, ARestoredRecordTakesThePlaceOfTheFleet) {
    Company().SendCarToWork(kTaxiIndex);
    CompanyManagerData restored{.CompanyCreated = true, .CompanyName = "Cloud Cabs"};
    // Ten entries in one list and none in the other, so both have to be widened. The remainder
    // keeps the index inside the short list, and the car it points to need not be the Supra.
    restored.CarSentToWork.assign(10, false);
    restored.CarSentToWork[kSupraIndex % 10] = true;
    CompanyManager::ReplaceData(restored);
    EXPECT_EQ(Record().CarSentToWork.size(), 84u);
    EXPECT_EQ(Company().GetProgress(kSupraIndex % 10), 1) << "at work without a timer: back from its shift";

    // The taxi's timer runs out, but the restored record has the taxi at home: it stays idle, and can go out.
    WallClock::Advance(15 * kMinute);
    Settle();
    EXPECT_FALSE(Company().IsShiftFinished(kTaxiIndex));
    // Passes because the restored record rules: the timer belonged to the fleet that was replaced
    // and must not mark the taxi as finished.
    EXPECT_TRUE(Company().SendCarToWork(kTaxiIndex));
    RestartGame();
    EXPECT_EQ(Record().CompanyName, "Cloud Cabs");
}

TEST_F(CompanyManagerTest, AStartLeftBehindDoesNotShortenTheNextShift) {
    Company();
    // No car is at work here, so nothing claims this entry. If the next shift took over its start,
    // twenty minutes old, it would be over as soon as it began.
    Status().AddTimeToTimeHolder(EnumName(kTaxi), FormatSerial(WallClock::Now() + -20 * kMinute),
                                 FormatDuration(15 * kMinute));
    Status().SaveGameStatus(true);
    RestartGame();
    ASSERT_TRUE(Company().SendCarToWork(kTaxiIndex));
    Settle();
    EXPECT_FALSE(Company().IsShiftFinished(kTaxiIndex));
    EXPECT_NEAR(Company().GetProgress(kTaxiIndex), 0, 0.01f);
}

TEST_F(CompanyManagerTest, AFreshPlayerHasNoCompany) {
    EXPECT_FALSE(Record().CompanyCreated);
    EXPECT_EQ(Company().GetActualSize(), 5);
    EXPECT_EQ(Record().CarSentToWork.size(), 84u);
    // The test saves nothing itself, so the mark has to be written by this call to be there after
    // the restart.
    Company().CompanyCreated();
    RestartGame();
    EXPECT_TRUE(Record().CompanyCreated);
}

} // namespace
} // namespace fc
