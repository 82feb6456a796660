#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "services/ads/Ads.h"

namespace fc {

FC_ENUM(BannerPosition, TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER);

/// The game's one way to the ad service. Times are scaled seconds. Before `Initialize`, nothing is shown.
class AdsManager final : public Component, private services::AdListener {
public:
    /// Seconds between interstitials; a negative one means none. The remote configuration sets them.
    struct Delays {
        int FreeRideInterstitialDelay = 360;
        int CareerInterstitialDelay = -1;
        int MissionInterstitialDelay = 60;
    };

    /// Puts the component on an object that lasts for the run; a second call does nothing.
    static void Initialize();
    static bool Initialized();
    static Delays& InterstitialDelays();

    /// Shows one now if it is loaded, else starts loading it. Replaces a delayed show.
    static void ShowInterstitial();
    /// The same, but at most once in `MissionInterstitialDelay`.
    static void ShowMissionInterstitial();
    /// Does nothing while another delayed show is pending.
    static void ShowInterstitialDelayed(float delay);
    static void CancelDelayedInterstitial();
    /// Unless forced, does nothing for a while after a load has failed.
    static void LoadInterstitial(bool forceLoad);
    /// Stays true after a showing, until a load fails.
    static bool InterstitialLoaded();
    static bool InterstitialLoading();

    static bool RewardedVideoAvailable();
    static bool IsPlayingRewardedAd();
    /// Does nothing unless a video is available. `onComplete` runs once when the reward is granted, provided that
    /// `owner` still exists.
    static void ShowRewardedVideo(const Tracked* owner, std::function<void()> onComplete);
    static void LoadRewardedVideo();

    /// The game shows no banners; screens still say where one would fit.
    static void ShowBanner(BannerPosition) {}
    static void HideBanner() {}

    void Update() override { SyncEvents(); }
    void OnDestroy() override;

private:
    void SyncEvents();
    Routine ShowAfter(float delay);

    void OnAdsInitialized(const std::string& country) override;
    void OnAdLoaded(services::AdFormat format) override;
    void OnAdLoadFailed(services::AdFormat format) override;
    void OnAdDisplayed(services::AdFormat format) override;
    void OnAdDisplayFailed(services::AdFormat format) override;
    void OnRewardGranted() override;
    void OnAdClosed(services::AdFormat format) override;
    void OnRevenuePaid(const services::AdImpression& impression) override;

    std::string countryCode;

    bool interstitialLoading = false;
    bool interstitialLoaded = false;
    float loadInterstitialFailTime = -10000;
    float lastMissionInterstitialTime = -100;
    RoutineHandle delayedInterstitial;

    bool isPlayingRewardedAd = false;
    std::function<void()> onRewardedComplete;

    // Left by the service's reports for the next `SyncEvents`.
    bool loadInterstitial = false;
    bool interstitialLoadFailed = false;
    bool rewardCompleted = false;
};

} // namespace fc
