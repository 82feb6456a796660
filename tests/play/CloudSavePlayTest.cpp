// The cloud copy of the progress by clicks alone: saved from one profile, restored into a wiped one.

#include "engine/storage/Disk.h"
#include "play/PlayTest.h"

#include <filesystem>

namespace fc {
namespace {

constexpr const char* kRecords[] = {"Cars", "CarsUpgrades", "Challenges", "CompanyManager", "GameTaxi", "PlayerTaxi"};

class CloudSavePlayTest : public PlayTest {
protected:
    CloudSavePlayTest() { PointAtSavedGames(); }

    /// The saved-games folder lies outside the data folder, as the player's own would.
    void PointAtSavedGames() {
        const std::string config = fmt::format(R"({{"cloud_dir": "{}"}})", savedGames.Path());
        ASSERT_FALSE(Disk::Real().Write(dataFolder.Path() + "/services.json", config));
    }

    /// Opens the cloud popup, runs one of its two actions and gives the result popup's text.
    std::string UseCloud(std::string_view button) {
        Do(fmt::format("click CloudSaveButton; click {}", button));
        for (int frame = 0; frame < 120 && State()["popups"] != Json::array({"SaveLoadCloudPopup"}); ++frame)
            Do("step 0.1");
        Do("step 1");
        const std::string result = TextOf("StateText");
        Do("click CloseButton; wait CloudSaveButton");
        return result;
    }

    Json Records() {
        Json records;
        for (const char* file : kRecords)
            records[file] = driver->Execute(fmt::format("read {}", file))["record"];
        return records;
    }

    TempFolder savedGames;
};

TEST_F(CloudSavePlayTest, SixRecordsComeBackIntoAWipedDataFolder) {
    // A player with a little of everything: money, a second car, an upgrade, challenge counts, a company.
    Do(R"(write PlayerTaxi {"totalMoney": 43210, "totalCoins": 321, "totalXp": 12000, "citiesUnlock": [0, 2]})");
    Do(R"(write Cars {"selectedCar": 16, "selectedLimousine": 73,
                      "ownedCars": [{"name": 16}, {"name": 3, "selectedWheel": 2}]})");
    Do(R"(write CarsUpgrades {"Upgrades": [{"CarName": 16, "Upgrades": {"UpgradesLevels": [{"Type": 0, "Level": 3},
        {"Type": 1, "Level": 0}, {"Type": 2, "Level": 1}, {"Type": 3, "Level": 0}, {"Type": 4, "Level": 0},
        {"Type": 5, "Level": 0}]}}], "Dirty": false})");
    Do(R"(write GameTaxi {"dailyRewardClaimed": 4, "dailyRewardIteration": 1})");
    Do(R"(write CompanyManager {"CompanyCreated": true, "CompanyName": "Crest Cabs", "TotalProfitMade": 777})");
    Do("wait GarageButton 60; click GarageButton; wait SendToWorkButton; click SendToWorkButton; step 0.5");
    Do("click BackButton; wait CloudSaveButton");
    const Json before = Records();
    ASSERT_EQ(before["PlayerTaxi"]["totalMoney"], 43210);
    ASSERT_EQ(before["CompanyManager"]["CompanyName"], "Crest Cabs");

    EXPECT_EQ(UseCloud("SaveGameButton"), "SUCCESSFUL");
    Do("quit");

    // Everything the game keeps goes; the saved games stay where they are.
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directories(dataFolder.Path());
    PointAtSavedGames();
    Restart();
    Do("wait CompanyNameField 60; type CompanyNameField Other Cabs; click CreateButton; wait CloudSaveButton");
    ASSERT_EQ(Do("read PlayerTaxi")["record"]["totalMoney"], 5000);

    EXPECT_EQ(UseCloud("LoadGameButton"), "SUCCESSFUL");
    const Json after = Records();
    for (const char* file : kRecords)
        EXPECT_EQ(after[file], before[file]) << file;
    EXPECT_EQ(State()["money"], 43210) << "the title screen shows the restored balance";

    // The shift that was under way goes on in the restored company.
    Do("click GarageButton; wait SendToWorkButton; step 0.5");
    EXPECT_EQ(TextOf("PlayButton"), "CANCEL SHIFT");
}

TEST_F(CloudSavePlayTest, LoadingAnEmptySlotFailsAndChangesNothing) {
    Do("wait CloudSaveButton 60");
    const Json before = Records();
    EXPECT_EQ(UseCloud("LoadGameButton"), "FAILED");
    EXPECT_EQ(Records(), before);
}

} // namespace
} // namespace fc
