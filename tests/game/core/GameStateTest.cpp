#include "engine/storage/RecordJson.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/state/CityProperties.h"
#include "game/core/state/GameStatusTracker.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>

namespace fc {
namespace {

namespace fs = std::filesystem;

class GameStateTest : public GameTest {
protected:
    void SaveMoney(int money) {
        Status().SetTotalMoney(money);
        Status().SaveGameStatus(false);
    }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    bool IsSetAside(const std::string& bytes) const {
        for (const auto& entry : fs::directory_iterator(dataFolder.Path()))
            if (entry.path().extension().string().starts_with(".damaged") && ReadBytes(entry.path()) == bytes)
                return true;
        return false;
    }
};

TEST_F(GameStateTest, AFirstStartWritesItsFilesAndTheNextOneFindsThem) {
    StartGame();
    EXPECT_EQ(Status().TotalMoney(), 5000);
    EXPECT_EQ(Status().GetOnewdCitiesList(), std::vector{GameCities::Miami});
    EXPECT_TRUE(Game().SettingsManager().autoSet);
    EXPECT_TRUE(fs::exists(Paths::Persistent("GameTaxi")));

    Status().UnlockLevel(GameCities::NewYork);
    Status().SetTotalCoins(-5);
    Status().SetPlayerName("Zoë");
    Status().SetFirstRateUsPopup(false);
    Status().ChangeLifetimeChallangeState(ChallengesLifetimeEnum::LuxuryBoss, ChallengeState::Claimed);
    Game().SettingsManager().SetMetric(Metrics::Imperial);
    SaveMoney(-5);
    RunFor(21);
    const Json player = ToJson(Status().GetUserSavedProperties());

    RestartGame();
    EXPECT_EQ(ToJson(Status().GetUserSavedProperties()), player);
    EXPECT_EQ(Status().TotalMoney(), 0);
    EXPECT_EQ(Status().TotalCoins(), -5);
    EXPECT_EQ(Status().SessionCount(), 2);
    EXPECT_EQ(Status().NumberOfGameEntries(), 2);
    EXPECT_NEAR(Status().PlayTime(), 20, 0.2);
    EXPECT_FALSE(Status().FirstRateUsPopup());
    EXPECT_FALSE(Game().SettingsManager().autoSet);
    EXPECT_EQ(Game().SettingsManager().Metric(), Metrics::Imperial);
}

TEST_F(GameStateTest, ADamagedFileLosesOnlyTheLastSaveAndIsKept) {
    const std::pair<const char*, void (*)(std::string&)> damages[] = {
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"halved", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one byte short", [](std::string& bytes) { bytes.pop_back(); }},
        {"first bit flipped", [](std::string& bytes) { bytes.front() ^= 1; }},
        {"middle bit flipped", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 4; }},
    };
    StartGame();
    int money = 100;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        SaveMoney(++money);
        SaveMoney(999);
        for (const char* file : {"GameTaxi", "PlayerTaxi"}) {
            std::string bytes = ReadBytes(Paths::Persistent(file));
            damage(bytes);
            WriteBytes(Paths::Persistent(file), bytes);
        }
        const std::string damaged = ReadBytes(Paths::Persistent("PlayerTaxi"));

        RestartGame();
        EXPECT_EQ(Status().TotalMoney(), money);
        EXPECT_FALSE(Game().SettingsManager().autoSet);
        Status().SaveGameStatus(true);
        EXPECT_TRUE(IsSetAside(damaged));
    }
}

TEST_F(GameStateTest, ImpossibleValuesStartAfreshAndTheRestIsKept) {
    SaveJson("PlayerTaxi", ParseJson(R"({"totalMoney": "rich", "totalCoins": 77, "totalXp": -4, "currentCity": 9,
        "citiesUnlock": [2, 44], "radioVolume": 1e300, "uberRating": 11, "showOneTime": 3,
        "timeHolder": [{"timeName": "Shift", "time": "yesterday"}],
        "lifetimeChallenges": {"lifetimeChallenges": [{"challengeName": 7, "numberDone": 3, "completed": 2}]}})"));
    SaveJson("GameTaxi", ParseJson(R"({"rateSeen": true, "numberOfGameEnteries": 2147483647, "dailyRewardState": -1,
        "settings": {"language": 10, "input": 2, "soundVolume": -3, "quality": {"qualityLevel": 8},
                     "defaultDeviceResolution": []}})"));
    StartGame();

    EXPECT_EQ(Status().TotalMoney(), 5000);
    EXPECT_EQ(Status().TotalCoins(), 77);
    EXPECT_EQ(Status().TotalXP(), 0);
    EXPECT_EQ(Status().CurrentCity(), GameCities::Miami);
    EXPECT_EQ(Status().GetOnewdCitiesList(), (std::vector{GameCities::NewYork, GameCities::Miami}));
    EXPECT_EQ(Status().RadioVolume(), 0.3f);
    EXPECT_EQ(Status().UberRating(), 0);
    EXPECT_FALSE(Status().CheckIfExistInTimeHolder("Shift"));
    const auto& challenges = Status().GetLifetimeChallenges().lifetimeChallenges;
    ASSERT_EQ(challenges.size(), 12u);
    EXPECT_EQ(challenges[7].completed, ChallengeState::Claimed);

    EXPECT_TRUE(Status().RateSeen());
    EXPECT_EQ(Status().NumberOfGameEntries(), 1);
    EXPECT_EQ(Status().DailyRewardStatus(), DayState::ReadyToClaim);
    EXPECT_EQ(Game().SettingsManager().Language(), SuportedLanguages::EN);
    EXPECT_EQ(Game().SettingsManager().SelectedInput(), InputOptions::WheelRight);
    EXPECT_EQ(Game().SettingsManager().SoundVolume(), 1);
}

TEST_F(GameStateTest, AChangeStaysPendingUntilBothFilesAreWritten) {
    StartGame();
    SaveMoney(1);
    const std::string obstacle = Paths::Persistent("PlayerTaxi.new");
    fs::create_directories(obstacle + "/inside");
    SaveMoney(2);
    SavedPlayerProperties onDisk;
    LoadRecord("PlayerTaxi", onDisk);
    ASSERT_EQ(onDisk.totalMoney, 1);

    fs::remove_all(obstacle);
    Status().SaveGameStatus(false);
    LoadRecord("PlayerTaxi", onDisk);
    EXPECT_EQ(onDisk.totalMoney, 2);

    fs::remove(Paths::Persistent("PlayerTaxi"));
    Status().UnlockLevel(GameCities::Miami);
    Status().SaveGameStatus(false);
    EXPECT_FALSE(fs::exists(Paths::Persistent("PlayerTaxi"))) << "nothing changed, so nothing is written";
}

TEST_F(GameStateTest, SettingsOutlastAReplacedGameRecord) {
    StartGame();
    Game().SettingsManager().SetTiltSensitivity(0.5f);
    SavedGameProperties restored;
    restored.dailyRewardClaimed = 6;
    Status().SetSavedGameProperties(restored);
    Game().SettingsManager().Save();

    RestartGame();
    EXPECT_EQ(Status().DailyRewardClaimed(), 6);
    EXPECT_EQ(Game().SettingsManager().TiltSensitivity(), 0.5f);
}

TEST_F(GameStateTest, AnEndedSaleStartsAgain) {
    StartGame();
    constexpr CarName car = CarName::BMWM2;
    Status().InitializeDiscounts({SaleCar(car, 300, 1000, 199, 750)});
    EXPECT_FALSE(Status().IsCarAtSale(CarName::AudiA8));
    EXPECT_EQ(Status().GetSaleCar(car)->coinsDiscount, 33);
    EXPECT_EQ(Status().GetSaleCar(car)->creditsDiscount, 25);

    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Status().GetSaleCarStatus(car), SaleStatus::None);
        Status().AddSaleCar(car);
        EXPECT_EQ(Status().GetSaleCarStatus(car), SaleStatus::InProgress);
        Status().SaleCarDone(car);
    }
    EXPECT_EQ(Status().GetUserSavedProperties().saleCarStatus.size(), 1u);
}

TEST_F(GameStateTest, ASecondRootObjectRemovesItself) {
    StartGame();
    const Ref<GameManager> first = Game();
    Scenes::LoadNow("MainScene");
    RunFrames(2);
    EXPECT_EQ(GameObject::FindComponents<GameManager>(), std::vector{first.Get()});
    EXPECT_EQ(Status().SessionCount(), 1);
}

TEST(CityPropertiesTest, ACityComesFreeAtExactlyItsLevel) {
    EXPECT_EQ(CityProperties::WhichCityWasUnlock(2), GameCities::Rome);
    EXPECT_EQ(CityProperties::WhichCityWasUnlock(4), std::nullopt);
    for (const GameCities city : EnumValues<GameCities>())
        EXPECT_EQ(CityProperties::WhichCityWasUnlock(CityProperties::GetCityUnlockLevel(city)), city);
}

} // namespace

} // namespace fc
