/*
 * Sends analytics events and service answers through a running game and checks what comes out:
 * JSON lines on disk, a sign-in, a consent decision and a position as text. The events are read
 * back only after the engine has been restarted, because that ends the run and adds the closing
 * event. The sign-in and consent tests work on the shared services object instead.
 */
#include "engine/core/Strings.h"
#include "game/outreach/AdsConsent.h"
#include "game/outreach/AnalyticsManager.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/OutreachTest.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/PlayModels.h"
#include "services/Services.h"

#include <gmock/gmock.h>

namespace fc {
namespace {

using AnalyticsTest = OutreachTest;

TEST_F(AnalyticsTest, ARunLeavesItsEventsAsLinesOfJson) {
    StartGame();
    const FirebaseMissionStart start("Rome", "Forum", "BMWE30", "Taxi");
    // The sixth value is empty, and the expected line has no key for it.
    FirebaseManager::SendGameplayStartEvent({"Taxi", "Career", "BMWE30", "Rome", "Night", ""});
    // Without a mission start there is no level to end, so this call adds no line: level_start
    // follows gameplay_start directly.
    FirebaseManager::SendMissionEndedEvent(nullptr, {0, 1, 0});
    FirebaseManager::SendMissionStartedEvent(start);
    FirebaseManager::SendMissionEndedEvent(&start, {1, 0, 120});
    Game().Analytics().NewDesignEvent("Rate:Great");
    FirebaseSessionInformation::Current().Screen = "garage_screen";
    RestartEngine();

    std::string file;
    ASSERT_FALSE(Disk::Real().Read(Paths::Persistent("analytics.jsonl"), file));
    EXPECT_THAT(
        Split(Trim(file), '\n'),
        testing::ElementsAre(
            R"({"event":"gameplay_start","params":{"game_mode":"Taxi","gameplay_mode":"Career",)"
            R"("car_name":"BMWE30","map":"Rome","time_of_day":"Night"}})",
            R"({"event":"level_start","params":{"level_name":"Rome","position":"Forum",)"
            R"("car_name":"BMWE30","game_mode":"Taxi"}})",
            R"({"event":"level_end","params":{"level_name":"Rome","position":"Forum",)"
            R"("car_name":"BMWE30","game_mode":"Taxi","success":1,"canceled":0,"xp_earned":120.0}})",
            R"({"event":"Rate:Great","params":{}})",
            testing::StartsWith(R"({"event":"exit_game","params":{"screen":"garage_screen","in_mission":"true",)")));
}

TEST_F(AnalyticsTest, ASignInAskedForBeforeTheServiceIsUpFollowsOnce) {
    services::Get().gameServices->SignIn([](bool) { FirebaseManager::LoginToFirebase(); });
    RunFrames();
    EXPECT_FALSE(FirebaseManager::IsAuthenticated());
    GameObject::Create("Root").AddComponent<GameManager>().SetEnabled(false);
    // The login was already asked for in the sign-in callback above. It has to be kept until now
    // and then carried out once, not dropped or repeated.
    FirebaseManager::Initialize();
    RunFrames(3);
    EXPECT_TRUE(FirebaseManager::IsAuthenticated());
    EXPECT_EQ(log.Count("sign-in successful"), 1);
}

// Plays a form that has been answered: any key gets the same text, and the two requests never call
// back, so only the stored text can decide.
struct AnsweredForm : services::Consent {
    explicit AnsweredForm(std::string vendors) : vendors(std::move(vendors)) {}
    void UpdateInformation(Callback) override {}
    void ShowFormIfRequired(Callback) override {}
    services::ConsentStatus Status() const override { return services::ConsentStatus::Obtained; }
    std::string StoredText(const std::string&) const override { return vendors; }

    std::string vendors;
};

TEST_F(AnalyticsTest, ConsentCountsOnlyForVendorsThatWereAgreedTo) {
    EXPECT_TRUE(AdsConsent::Instance()->UserHasGDPRConsent());
    // 2878 counts as agreed to in the part between the two ~ signs but not after dv, so
    // "2~70.2878~dv.89" passes and "2~70~dv.2878" does not.
    for (const auto& [vendors, given] : {std::pair{"2~70.2878~dv.89", true}, {"2~70~dv.2878", false}, {"", false}}) {
        services::Get().consent = std::make_unique<AnsweredForm>(vendors);
        EXPECT_EQ(AdsConsent::Instance()->UserHasGDPRConsent(), given) << vendors;
    }
}

TEST(AnalyticsModelsTest, ARidesPositionIsInWholeNumbersWithoutASign) {
    // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4, and -0.3 must come out as 0 and not
    // as -0.
    const struct {
        Vec3 point;
        const char* text;
    } cases[] = {
        {{-0.3f, -0.5f, 0.4f}, "0,0,0"},
        {{2.5f, -1.5f, 3.5f}, "2,-2,4"},
        {{-812.7f, 0.01f, 1204.49f}, "-813,0,1204"},
    };
    for (const auto& [point, text] : cases)
        EXPECT_EQ(FirebaseMissionStart::Position(point), text);
}

} // namespace
} // namespace fc
