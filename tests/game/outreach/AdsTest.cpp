/*
 * Plays rewarded videos and interstitials as cards inside the game and checks when they appear,
 * when they pay and how they are spaced. Start sets whether interstitials are served, and a
 * counter in the fixture records the rewards.
 */
#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/ui/draw/InterfacePass.h"
#include "game/core/input/UserInputManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/OutreachTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

class AdsTest : public OutreachTest {
protected:
    void Start(bool interstitials) {
        Configure({{"interstitials", interstitials}});
        StartGame();
        RunFrames(3);
        // The rewarded video is shown for this object, whose life decides whether the reward may
        // still run.
        screen = GameObject::Create("Screen");
    }
    void WatchVideo() {
        AdsManager::ShowRewardedVideo(screen, [this] { ++rewards; });
    }
    /// Closes the card if there is one.
    bool Dismiss() {
        // The short limit lets the same helper prove that no card is up.
        const bool shown = WaitFor("AdCloseButton", 0.1f);
        if (shown)
            Click("AdCloseButton");
        RunFrames(3);
        return shown;
    }

    Ref<GameObject> screen;
    int rewards = 0;
};

TEST_F(AdsTest, ARewardedCardRunsItsTimeAndPaysOnce) {
    Start(false);
    int backPresses = 0;
    UserInputManager::onBackButtonPressed.Add(screen.Get(), [&] { ++backPresses; });
    const float startTime = Time::Now();
    WatchVideo();
    EXPECT_FALSE(AdsManager::RewardedVideoAvailable());
    // The back key neither closes the card nor reaches the screen's listener.
    PressBack();
    EXPECT_FALSE(WaitFor("AdCloseButton", 4.8f));
    EXPECT_EQ(rewards, 0);

    // The reward comes while the card is still open; closing it adds nothing.
    RunFor(3);
    EXPECT_EQ(rewards, 1);
    // Game time stands still under the card.
    EXPECT_EQ(Time::Now(), startTime);
    TestWindow();
    ui::InterfacePass::Draw(1280, 720);
    KeepPicture(TestWindow().Capture(), "rewarded-card");
    EXPECT_TRUE(Dismiss());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(backPresses, 0);
    EXPECT_GT(Time::Now(), startTime);
    EXPECT_FALSE(AdsManager::IsPlayingRewardedAd());
    EXPECT_TRUE(AdsManager::RewardedVideoAvailable());
}

TEST_F(AdsTest, ARewardNeverRunsIntoAScreenThatIsGone) {
    Start(false);
    WatchVideo();
    Destroy(screen);
    Click("AdCloseButton");
    RunFrames(3);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, WithNoFillALoadIsNotRetriedForAWhile) {
    Start(false);
    AdsManager::ShowInterstitial();
    EXPECT_FALSE(AdsManager::InterstitialLoading());
    // Long enough for the pause after a failed load to end, so the next request loads again.
    RunFor(46);
    AdsManager::ShowInterstitial();
    EXPECT_TRUE(AdsManager::InterstitialLoading());
    EXPECT_FALSE(Dismiss());
}

TEST_F(AdsTest, InterstitialsKeepTheirDistance) {
    Start(true);
    AdsManager::ShowMissionInterstitial();
    EXPECT_TRUE(Dismiss());
    // 58 seconds is too soon after the last card, and two more are enough.
    RunFor(58);
    AdsManager::ShowMissionInterstitial();
    EXPECT_FALSE(Dismiss());
    RunFor(2);
    AdsManager::ShowMissionInterstitial();
    EXPECT_TRUE(Dismiss());

    AdsManager::ShowInterstitialDelayed(2);
    // A shorter request doesn't bring the pending one forward: the card still comes after 2
    // seconds.
    AdsManager::ShowInterstitialDelayed(0.1f);
    RunFor(1);
    EXPECT_FALSE(Dismiss());
    RunFor(1);
    EXPECT_TRUE(Dismiss());

    AdsManager::ShowInterstitialDelayed(1);
    // Showing one at once cancels the delayed one.
    AdsManager::ShowInterstitial();
    EXPECT_TRUE(Dismiss());
    RunFor(2);
    EXPECT_FALSE(Dismiss());
}

} // namespace
} // namespace fc
