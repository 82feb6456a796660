/*
 * Tests the game's services through the shared Get(): settings read from services.json, opening
 * links, the event file, achievements and scores, and notifications. The settings tests write the
 * file before they first call Get(), and that order must stay. Several results can be seen only in
 * the log, so a LogCapture is set up before the action and the messages are counted afterwards.
 */
#include "services/Services.h"

#include "engine/core/Paths.h"
#include "engine/storage/Disk.h"
#include "services/analytics/AnalyticsFile.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace fc::services {
namespace {

using ServicesTest = EngineTest;

// The number 7 where a text belongs leaves that one setting empty, while the flag and the link
// beside it are still read.
TEST_F(ServicesTest, AKeyOfTheWrongTypeDoesNotSpoilTheOthers) {
    ASSERT_FALSE(
        Disk::Real().Write(Paths::Persistent("services.json"),
                           R"({"promo_url": 7, "interstitials": true, "links": {"rate": "https://example.org"}})"));
    EXPECT_EQ(Get().config.promoUrl, "");
    EXPECT_TRUE(Get().config.interstitials);
    EXPECT_EQ(Get().config.Link("rate"), "https://example.org");
}

TEST_F(ServicesTest, LinksThatCannotOpenAreLeftOutAndNumbersOutOfRangeAreHeld) {
    // The numbers are pulled to the nearest end of their range: 3 becomes 1 and -5 becomes 0.
    const std::string services = R"json({"room_lost_states": 3, "room_delay_ms": -5, "links": {
        "facebook": "javascript:alert(1)", "instagram": "file:///etc/passwd", "website": "https://example.org"}})json";
    ASSERT_FALSE(Disk::Real().Write(Paths::Persistent("services.json"), services));
    const LogCapture log;
    const ServicesConfig& config = Get().config;
    EXPECT_EQ(config.Link("facebook"), "");
    EXPECT_EQ(config.Link("instagram"), "");
    EXPECT_EQ(config.Link("website"), "https://example.org");
    EXPECT_EQ(config.roomLostStates, 1);
    EXPECT_EQ(config.roomDelayMs, 0);
    // One message for each of the two numbers. The refused links are not counted as wrong types,
    // since they are texts as expected.
    EXPECT_EQ(log.Count("out of its range"), 2);
    EXPECT_EQ(log.Count("wrong type"), 0);
}

TEST_F(ServicesTest, OnlyWebLinksAreOpened) {
    const LogCapture log;
    // Refused in turn: nothing, no host, a local file, a program option, a space and a line break.
    for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "https://example.org/a b", "http://x\n"})
        Get().desktop->OpenUrl(url);
    EXPECT_EQ(log.Count("Opening"), 0);
    // Shows that an accepted link does log "Opening"; without this the zero above would prove
    // nothing.
    Get().desktop->OpenUrl("https://example.org/?a=1&b=2");
    EXPECT_EQ(log.Count("Opening"), 1);
}

TEST_F(ServicesTest, TheEventFileStaysWithinItsBound) {
    constexpr std::size_t kMaxBytes = 500;
    const std::string path = Paths::Persistent("events");
    // A hundred events far exceed 500 bytes, so older ones must move to the ".old" file, which has
    // the same bound. The size query throws if that file is missing. The byte FF never occurs in
    // UTF-8, so such text must get through as well.
    AnalyticsFile file(path, kMaxBytes);
    for (int i = 0; i < 100; ++i)
        file.LogEvent("typed", {{"name", "not UTF-8: \xFF"}, {"number", i}});
    EXPECT_LE(std::filesystem::file_size(path), kMaxBytes);
    EXPECT_LE(std::filesystem::file_size(path + ".old"), kMaxBytes);
}

TEST_F(ServicesTest, TheProfileKeepsAchievementsAndBestScores) {
    Get().gameServices->SubmitAchievement("CarCollector");
    // The highest score comes in the middle, so keeping the last one (7) or the first (5) would
    // fail.
    for (const int score : {5, 9, 7})
        Get().gameServices->SubmitScore("HoursPlayed", score);
    // The restart makes the answers come from what was stored, not from memory.
    RestartEngine();
    EXPECT_TRUE(Get().gameServices->HasAchievement("CarCollector"));
    EXPECT_FALSE(Get().gameServices->HasAchievement("LuxuryBoss"));
    EXPECT_EQ(Get().gameServices->BestScore("HoursPlayed"), 9);
}

TEST_F(ServicesTest, ANotificationShowsOnceUnlessThePlayerReturnsFirst) {
    const LogCapture log;
    Notifications& notifications = *Get().notifications;
    // The second "DAILY" replaces the first, so "Early" is never shown.
    notifications.Schedule({"DAILY", "Early", ""}, 10);
    notifications.Schedule({"DAILY", "Reward", ""}, 100);
    notifications.Schedule({"SHIFT", "Shift", ""}, 1000);
    // 200 is past the reward's 100 but short of the shift's 1000.
    WallClock::Advance(200);
    RunFrames(2);
    // Stands for the player's return: it tells which notification led here and drops the pending
    // "SHIFT".
    notifications.Initialize();
    EXPECT_EQ(notifications.OpenedFromId(), "DAILY");

    WallClock::Advance(2000);
    RunFrames();
    notifications.Initialize();
    EXPECT_EQ(notifications.OpenedFromId(), "");
    EXPECT_EQ(log.Count("Notification: Reward"), 1);
    // A total of one rules out both "Early" and "Shift".
    EXPECT_EQ(log.Count("Notification:"), 1);
}

} // namespace
} // namespace fc::services
