/*
 * Drives the cloud save agent through saves and loads against a slot held in memory. A test sets
 * what the slot holds or which step fails, calls the agent, runs a few frames so that the queued
 * steps can finish, and reads the events the listener collected. The live records, taken as bundle
 * text before and after, show whether a load changed anything. The services are global, so the
 * fake must be installed before the agent is called. The last test feeds damaged bundles straight
 * to the parser, without the agent.
 */
#include "game/cloud/CloudSaveAndroidAgent.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/storage/RecordJson.h"
#include "game/career/ChallengesManager.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/CompanyManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/time/TimeManager.h"
#include "services/Services.h"
#include "support/EnvNumber.h"
#include "support/GameTest.h"

namespace fc {
namespace {

using services::SavedGameSlot;
using Request = SavedGameRequestStatus;
using Loads = std::vector<std::pair<Request, bool>>;

/// A slot in memory whose steps can be made to fail.
class FakeSavedGames final : public services::SavedGames {
public:
    std::string bytes;
    Request open = Request::Success;
    Request read = Request::Success;
    Request commit = Request::Success;
    int commits = 0;

    void Open(std::string_view name, Opened done) override {
        // The status is read when the queue runs, not when the call is made, so a test must leave
        // it alone until its frames have run. The name is copied because a string_view may not
        // outlive the call.
        queue.Post([this, name = std::string(name), done] { done(open, {name, "", bytes}); });
    }
    void ReadBinaryData(const SavedGameSlot& slot, Read done) override {
        // Answers from the slot passed in, which carries the bytes as they were at the open. A
        // failed read hands over empty text beside its status.
        queue.Post([this, slot, done] { done(read, read == Request::Success ? slot.bytes : ""); });
    }
    void CommitUpdate(const SavedGameSlot& slot, std::string written, Written done) override {
        queue.Post([this, slot, written, done] {
            // A failed commit leaves both the bytes and the count alone, so the count tells
            // whether anything was written.
            if (commit == Request::Success) {
                bytes = written;
                ++commits;
            }
            done(commit, slot);
        });
    }

private:
    // Puts each answer off, so that no step completes inside the call that asked for it. The test
    // of overlapping calls depends on this: with immediate answers the first load would be over
    // before the next call came.
    MainThreadQueue queue;
};

/// The game services of a player who has not signed in.
class SignedOut final : public services::GameServices {
public:
    void SignIn(std::function<void(bool)> done) override { done(false); }
    std::optional<std::string> PlayerId() const override { return std::nullopt; }
    void SubmitAchievement(std::string_view) override {}
    bool HasAchievement(std::string_view) const override { return false; }
    void SubmitScore(std::string_view, std::int64_t) override {}
    std::optional<std::int64_t> BestScore(std::string_view) const override { return std::nullopt; }
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}
};

/// Hears the agent's two events.
struct Listener : Tracked {
    Loads loads; ///< The status, and whether a bundle came with it.
    // Whether the save worked, and its message, which is empty after a good save.
    std::vector<std::pair<bool, std::string>> saves;

    Listener() {
        // Keeps just whether the pointer was null, not the pointer, so no test depends on how long
        // the bundle lives.
        CloudSaveAndroidAgent::OnDataLoaded.Add(
            this, [this](Request status, const CloudData* data) { loads.emplace_back(status, data != nullptr); });
        CloudSaveAndroidAgent::OnDataSaved.Add(
            this, [this](bool saved, const std::string& message) { saves.emplace_back(saved, message); });
    }
};

class CloudSaveTest : public GameTest {
protected:
    // The raw pointer is taken before the fake is moved into the services, which own it from then
    // on. The half second at the end carries the game past the start of the challenges' period, so
    // that this change cannot fall between two snapshots of the live records.
    void SetUp() override {
        StartGame();
        auto fake = std::make_unique<FakeSavedGames>();
        slot = fake.get();
        services::Get().savedGames = std::move(fake);
        // The daily challenges' first period starts a tenth of a second in.
        RunFor(0.5f);
    }

    static CloudSaveAndroidAgent& Agent() { return CloudSaveAndroidAgent::Instance(); }
    /// The six live records, as the slot would hold them.
    static std::string Live() { return CloudData::FetchLocalData().ToBytes(); }

    /// A bundle of this run's records with another balance, that of the player on another machine.
    static std::string OtherPlayer(int money) {
        // Starts from this run's own records so that the bundle is complete and valid. The balance
        // and the company name are the marks by which a test sees that a load took effect.
        CloudData data = CloudData::FetchLocalData();
        data.PlayerProperties.totalMoney = money;
        data.CompanyManager.CompanyName = "Elsewhere Cabs";
        return data.ToBytes();
    }

    // Not owned: it stays valid as long as the fake is installed in the services.
    FakeSavedGames* slot = nullptr;
    Listener listener;
};

TEST_F(CloudSaveTest, ABundleReadsBackWhole) {
    CarDealer::BuyCar(CarName::ToyotaSupra2020);
    Status().SetTotalMoney(43210);
    const CloudData data = CloudData::FetchLocalData();
    std::string error;
    const std::optional<CloudData> read = CloudData::FromBytes(data.ToBytes(), error);
    ASSERT_TRUE(read) << error;
    // Compares what ToJson writes. A field that ToJson left out would be missing on both sides and
    // go unnoticed, so the two checks that follow look at the structs themselves.
    EXPECT_EQ(ToJson(*read), ToJson(data));
    EXPECT_EQ(read->PlayerProperties.totalMoney, 43210);
    // The Supra and the car a fresh player already owns.
    EXPECT_EQ(read->PlayersCars.ownedCars.size(), 2u);
}

TEST_F(CloudSaveTest, ALoadReplacesAllSixRecordsAndTheirFiles) {
    slot->bytes = OtherPlayer(999);
    Agent().LoadFromCloud();
    RunFrames(3);
    ASSERT_EQ(listener.loads, (Loads{{Request::Success, true}}));
    EXPECT_EQ(Status().TotalMoney(), 999);
    EXPECT_EQ(CompanyManager::Data().CompanyName, "Elsewhere Cabs");
    // Reads the company's file back, since a load that replaced just the records in memory would
    // pass the checks above and be lost at the next start.
    Json company;
    ASSERT_TRUE(LoadJson(CompanyManager::kFileName, company));
    EXPECT_EQ(company["CompanyName"], "Elsewhere Cabs");
}

// Each damaged bundle must be refused as a whole. Most are still readable up to the bad spot and
// carry the balance of 999, so a load that applied records one by one before checking them all
// would show up in the comparison with the earlier snapshot.
TEST_F(CloudSaveTest, ABundleThatIsNotWholeChangesNothing) {
    const std::string good = OtherPlayer(999);
    Json wrongType = ParseJson(good);
    wrongType["PlayerProperties"]["totalMoney"] = "lots";
    Json missing = ParseJson(good);
    missing.erase("CarsUpgrades");
    Json deepWrong = ParseJson(good);
    // The fault sits three levels down, inside the first owned car, to show that the check does
    // not stop at the outer records.
    deepWrong["PlayersCars"]["ownedCars"][0]["upgradeVisual"] = 7;
    Json otherVersion = ParseJson(good);
    otherVersion["version"] = 2;

    // Besides the edited trees: text that is no JSON, a bundle cut off in the middle, one with a
    // single empty record, and one a byte over the size limit.
    const std::string cases[] = {
        "not a bundle",           good.substr(0, good.size() / 2),
        JsonText(wrongType),      JsonText(missing),
        JsonText(deepWrong),      JsonText(otherVersion),
        R"({"PlayersCars": {}})", std::string(CloudData::kMaxBytes + 1, ' '),
    };
    const std::string before = Live();
    for (const std::string& bytes : cases) {
        listener.loads.clear();
        slot->bytes = bytes;
        Agent().LoadFromCloud();
        RunFrames(3);
        // The slot itself answered with success at each step, so the error stands for the bundle
        // being refused. No data comes with it.
        EXPECT_EQ(listener.loads, (Loads{{Request::InternalError, false}})) << bytes.substr(0, 80);
        EXPECT_EQ(Live(), before) << bytes.substr(0, 80);
        // An agent still busy after a refusal would ignore the next load, and the cases after this
        // one would see no event.
        EXPECT_FALSE(Agent().Busy());
    }

    // An empty slot is no error, but restores nothing either.
    listener.loads.clear();
    slot->bytes.clear();
    Agent().LoadFromCloud();
    RunFrames(3);
    EXPECT_EQ(listener.loads, (Loads{{Request::Success, false}}));
    EXPECT_EQ(Live(), before);
}

TEST_F(CloudSaveTest, EveryFailureReachesTheCallerAsItsEvent) {
    // A row that saves is judged by its saved pair and a row that loads by its loaded status; the
    // other one is not looked at. Rows that save leave the last member out, so it is
    // value-initialised.
    struct Case {
        const char* what;
        bool signedIn;
        Request open, read, commit;
        bool saving;
        std::pair<bool, std::string> saved;
        Request loaded;
    };
    const Case cases[] = {
        {"save signed out",
         false,
         Request::Success,
         Request::Success,
         Request::Success,
         true,
         {false, "Not authenticated!"}},
        {"load signed out",
         false,
         Request::Success,
         Request::Success,
         Request::Success,
         false,
         {},
         Request::InternalError},
        {"open times out",
         true,
         Request::TimeoutError,
         Request::Success,
         Request::Success,
         true,
         {false, "Error opening game: TimeoutError"}},
        {"commit fails",
         true,
         Request::Success,
         Request::Success,
         Request::InternalError,
         true,
         {false, "Error saving game: InternalError"}},
        {"save", true, Request::Success, Request::Success, Request::Success, true, {true, ""}},
        {"open refused",
         true,
         Request::AuthenticationError,
         Request::Success,
         Request::Success,
         false,
         {},
         Request::AuthenticationError},
        {"read times out",
         true,
         Request::Success,
         Request::TimeoutError,
         Request::Success,
         false,
         {},
         Request::TimeoutError},
    };
    const std::string before = Live();
    slot->bytes = OtherPlayer(999);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        listener.loads.clear();
        listener.saves.clear();
        // True for the plain save row alone. It decides both whether a commit is expected and
        // whether the slot has to be filled again afterwards.
        const bool saveSucceeds = test.signedIn && test.saving && test.saved.first;
        std::unique_ptr<services::GameServices> profile;
        // The real profile is set aside for this one row. A non-null pointer later means that it
        // has to be put back.
        if (!test.signedIn)
            profile = std::exchange(services::Get().gameServices, std::make_unique<SignedOut>());
        slot->open = test.open;
        slot->read = test.read;
        slot->commit = test.commit;
        // The fake is shared by the rows and keeps counting, so each row compares with the count
        // it started from.
        const int commits = slot->commits;

        test.saving ? Agent().SaveToCloud() : Agent().LoadFromCloud();
        RunFrames(3);
        if (test.saving) {
            // Compares the whole list, so a second event for the same call would fail as well as a
            // wrong one.
            EXPECT_EQ(listener.saves, (std::vector{test.saved}));
            EXPECT_EQ(slot->commits, commits + (saveSucceeds ? 1 : 0));
        } else {
            EXPECT_EQ(listener.loads, (Loads{{test.loaded, false}}));
        }
        EXPECT_EQ(Live(), before);
        if (profile)
            services::Get().gameServices = std::move(profile);
        // The good save has overwritten the slot with the live records. Unless the other player's
        // bundle is put back, a later row that wrongly restored it would change nothing and pass.
        if (saveSucceeds)
            slot->bytes = OtherPlayer(999);
    }
}

TEST_F(CloudSaveTest, ACallWhileOneIsUnderWayIsIgnored) {
    const std::string cloudCopy = OtherPlayer(999);
    slot->bytes = cloudCopy;
    // No frame runs between the three calls, so the first load is still waiting for its slot when
    // the other two arrive.
    Agent().LoadFromCloud();
    Agent().SaveToCloud();
    Agent().LoadFromCloud();
    RunFrames(5);
    // The ignored calls raise no event at all, not even a failed one. Five frames leave time for a
    // second operation to show itself if one had been started.
    EXPECT_EQ(listener.loads.size(), 1u);
    EXPECT_TRUE(listener.saves.empty());
    EXPECT_EQ(slot->bytes, cloudCopy) << "the save must not overwrite the copy being loaded";
    EXPECT_EQ(Status().TotalMoney(), 999);
}

TEST_F(CloudSaveTest, ShiftTimersFollowTheRestoredCompany) {
    constexpr CarName kTaxi = CarName::CrownVicTaxi;
    constexpr CarName kSupra = CarName::ToyotaSupra2020;
    CarDealer::BuyCar(kSupra);
    CompanyManager& company = Game().CompanyManager();

    // The cloud copy was made ten minutes into the Supra's shift.
    ASSERT_TRUE(company.SendCarToWork(ToInt(kSupra)));
    WallClock::Advance(600);
    RunFrames(2);
    // The snapshot has the Supra at work and the taxi at home. The steps after it reverse both, so
    // the load has to stop one timer and start another.
    slot->bytes = Live();

    // Here, meanwhile, the Supra came back and the taxi went out.
    company.ClaimProfit(ToInt(kSupra), false, false);
    ASSERT_TRUE(company.SendCarToWork(ToInt(kTaxi)));
    RunFrames(2);

    Agent().LoadFromCloud();
    RunFrames(3);
    EXPECT_FALSE(company.IsAtWork(ToInt(kTaxi)));
    EXPECT_FALSE(company.TimeManagerOf(ToInt(kTaxi)));
    ASSERT_TRUE(company.IsAtWork(ToInt(kSupra)));
    ASSERT_TRUE(company.TimeManagerOf(ToInt(kSupra)));
    // The remaining time is negative while the shift runs, so adding the shift's length gives the
    // time already worked. With a shift of 900 seconds, 300 are left and -300 + 900 = 600.
    const double behind = company.TimeManagerOf(ToInt(kSupra))->GetRemainingTimeSpan() + company.ShiftSeconds();
    EXPECT_NEAR(behind, 600, 2) << "the shift goes on from its restored start";

    // And it ends when the restored shift would.
    WallClock::Advance(company.ShiftSeconds() - 600 + 1);
    // With a shift of 900 seconds the clock has moved 301, one past the end; this gives the timer
    // a chance to notice.
    RunFor(1);
    EXPECT_TRUE(company.IsShiftFinished(ToInt(kSupra)));
}

/// Puts one odd value somewhere in the tree: where the bytes parse but the shapes are wrong.
void PlantOddValue(Json& json, Rng& rng) {
    // Wrong kinds, numbers at the edge of 64-bit integers or far beyond a float, and containers
    // that are empty or hold unexpected members.
    static const Json kOdd[] = {nullptr,
                                true,
                                -1,
                                std::numeric_limits<std::uint64_t>::max(),
                                std::numeric_limits<std::int64_t>::min(),
                                1e308,
                                -0.5,
                                "text",
                                "-8584212916853609142",
                                Json::array(),
                                Json::object(),
                                Json::array({1, 2, 3}),
                                Json::parse(R"({"name": 9999, "r": -5})")};
    Json* node = &json;
    // Walks down at random and stops at a scalar, at an empty container, or by a 15% chance at
    // each level. That chance also applies at the root, so now and then the whole bundle is
    // replaced.
    while ((node->is_object() || node->is_array()) && !node->empty() && !rng.Chance(0.15f)) {
        const int index = rng.Range(0, static_cast<int>(node->size()));
        node = node->is_array() ? &(*node)[static_cast<std::size_t>(index)] : &std::next(node->begin(), index).value();
    }
    *node = rng.Pick(kOdd);
}

/// A whole bundle takes half a millisecond to parse here, so a run of a million, under the sanitizers, is asked for
/// with FARECREST_FUZZ_COUNT=1000000.
int FuzzCount() {
    return std::max(1, static_cast<int>(EnvNumber("FARECREST_FUZZ_COUNT", 30'000)));
}

TEST_F(CloudSaveTest, MutatedBundlesDoNoHarm) {
    CarDealer::BuyCar(CarName::ToyotaSupra2020);
    ASSERT_TRUE(Game().CompanyManager().SendCarToWork(ToInt(CarName::ToyotaSupra2020)));
    // One bundle is rich, with two cars and a running shift, and the other holds nothing but
    // defaults, so edits land in filled and in empty lists.
    const std::string seeds[] = {Live(), CloudData{}.ToBytes()};
    const Json trees[] = {ParseJson(seeds[0]), ParseJson(seeds[1])};

    // A fixed seed: with the same count, a failing run can be repeated exactly.
    Rng rng(7);
    int accepted = 0;
    const int count = FuzzCount();
    for (int i = 0; i < count; ++i) {
        std::string bytes;
        // About a third of the rounds edit the parsed tree, which stays valid JSON and so gets
        // past the parser to the checks of shape. The others damage the text itself.
        if (rng.Chance(0.3f)) {
            Json tree = rng.Pick(trees);
            for (int edits = rng.Range(1, 3); edits > 0; --edits)
                PlantOddValue(tree, rng);
            bytes = JsonText(tree);
        } else {
            bytes = rng.Pick(seeds);
            // The upper bound is exclusive, so there are none to three edits. With none, and no
            // resize, the seed goes in unchanged and has to be accepted, which keeps the accepted
            // count well above its lower limit.
            for (int edits = rng.Range(0, 4); edits > 0; --edits)
                rng.Pick(bytes) = rng.Chance(0.5f) ? rng.Pick(std::string_view("{}[]\",:0-e.n"))
                                                   : static_cast<char>(rng.Range(0, 256));
            // Cuts the text short or lengthens it by up to three zero bytes.
            if (rng.Chance(0.1f))
                bytes.resize(static_cast<std::size_t>(rng.Range(0, static_cast<int>(bytes.size()) + 4)));
        }

        std::string error;
        const std::optional<CloudData> data = CloudData::FromBytes(bytes, error);
        if (!data) {
            // A refusal must give its reason.
            EXPECT_FALSE(error.empty());
            continue;
        }
        ++accepted;
        // What is accepted writes a bundle that reads back the same.
        if (i % 64 == 0) {
            const std::optional<CloudData> again = CloudData::FromBytes(data->ToBytes(), error);
            ASSERT_TRUE(again) << error;
            ASSERT_EQ(ToJson(*again), ToJson(*data));
        }
    }
    // For 30,000 rounds the accepted count must lie between 1,501 and 14,999. Fewer would mean
    // that the mutations hardly reach the code behind the parser, more that they hardly do damage.
    EXPECT_GT(accepted, count / 20) << "the mutations should not all be caught at the door";
    EXPECT_LT(accepted, count / 2);
}

} // namespace
} // namespace fc
