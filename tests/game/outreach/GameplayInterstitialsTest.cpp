/*
 * Times the interstitials that appear during play against delays given by a local server. Each
 * test writes the service settings, starts the game and waits for the remote values before it
 * opens a level or adds the handler by hand, since the delays must be known by then. A listener
 * notes the game time of each announcement, and the tests compare these times with the delays and
 * the countdown.
 */
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/storage/RecordJson.h"
#include "engine/ui/widgets/Text.h"
#include "game/hud/HudFixture.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/GameplayIntestitialsHandler.h"
#include "support/HttpServer.h"

#include <thread>

namespace fc {
namespace {

constexpr char kFetched[] = "Remote data loaded";

/// A level of each game type with interstitials switched on and the delays that a server gives.
class GameplayInterstitialsTest : public HudFixture {
protected:
    void StartWithDelays(const std::string& remoteValues) {
        server.Serve("/config", remoteValues);
        const Json services = {{"interstitials", true}, {"remote_config_url", server.Url("/config")}};
        ASSERT_FALSE(Disk::Real().Write(Paths::Persistent("services.json"), JsonText(services)));
        // Counted before the start, so that a second start in the same test waits for its own
        // fetch and is not satisfied by the earlier log line.
        const int fetches = log.Count(kFetched);
        StartGame();
        ASSERT_TRUE(RunUntil(
            [&] {
                // The answer arrives in real time on another thread, while frames may run much
                // faster than that.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return log.Count(kFetched) > fetches;
            },
            10));
        announcements.clear();
        GameplayIntestitialsHandler::InterstitialDisplayedAfterDelay.Add(&listener, [this](float seconds) {
            announcements.push_back(Time::Now());
            EXPECT_EQ(seconds, 3);
        });
    } /// The level opens with an interstitial of its own, which stops the game's clock while it is up.
    void DriveAndDismissTheFirstCard(GameType type) {
        Drive(GameCities::Miami, false, type);
        ASSERT_TRUE(WaitFor("AdCloseButton", 3));
        Click("AdCloseButton");
    }

    HttpServer server;
    LogCapture log;
    struct Listener : Tracked {
    } listener;
    std::vector<float> announcements;
};

TEST_F(GameplayInterstitialsTest, FreeRideAnnouncesEachAdAndShowsItAfterTheCountdown) {
    StartWithDelays(R"({"free_ride_interstitial_delay": 4})");
    // Taken before the opening card. The game's clock stands still while that card is up, so the 4
    // seconds can be measured from here.
    const float levelStart = Time::Now();
    DriveAndDismissTheFirstCard(GameType::FreeRide);
    ASSERT_TRUE(RunUntil([this] { return !announcements.empty(); }, 8)) << "no timed interstitial";
    EXPECT_NEAR(announcements[0] - levelStart, 4, 0.1f);
    EXPECT_EQ(Hud()->adShowingInText->text, "AD STARTS IN 3");
    ASSERT_TRUE(WaitFor("AdCloseButton", 4));
    // The 3.3 seconds are the countdown of 3 and about 0.3 more until the close button is there.
    EXPECT_NEAR(Time::Now() - announcements[0], 3.3f, 0.1f) << "the card follows the countdown";
    Click("AdCloseButton");
    ASSERT_TRUE(RunUntil([this] { return announcements.size() == 2; }, 8)) << "and the next one comes";
    // The delay starts again after the card: 3.3 seconds up to the card and 4 of delay make 7.3.
    EXPECT_NEAR(announcements[1] - announcements[0], 7.3f, 0.5f);
}

TEST_F(GameplayInterstitialsTest, CareerFollowsItsOwnDelayWhichIsOffByDefault) {
    // A delay of 0 means at once and does not switch the ads off; leaving the key out does.
    for (const auto& [remote, announced] :
         {std::pair{std::string("{}"), false}, {R"({"career_interstitial_delay": 0})", true}}) {
        SCOPED_TRACE(remote);
        if (GameManager::Exists())
            RestartEngine();
        StartWithDelays(remote);
        DriveAndDismissTheFirstCard(GameType::Career);
        ASSERT_TRUE(GameObject::Find("GameplayInterstitials"));
        // The holder object is there in both cases. Only the handler on it tells whether timed ads
        // are on.
        EXPECT_EQ(GameObject::Find("GameplayInterstitials")->GetComponent<GameplayIntestitialsHandler>() != nullptr,
                  announced);
        RunFor(2);
        EXPECT_EQ(!announcements.empty(), announced);
    }
}

TEST_F(GameplayInterstitialsTest, AMultiplayerLevelHasNone) {
    StartWithDelays(R"({"free_ride_interstitial_delay": 0, "career_interstitial_delay": 0})");
    Status().gameType = GameType::Multiplayer;
    GameObject& holder = GameObject::Create("GameplayInterstitials");
    holder.AddComponent<GameplayIntestitialsHandler>();
    // Both delays are 0, so a working handler would have announced well within these 4 seconds.
    RunFor(4);
    EXPECT_FALSE(holder.GetComponent<GameplayIntestitialsHandler>());
    EXPECT_TRUE(announcements.empty());
}

} // namespace
} // namespace fc
