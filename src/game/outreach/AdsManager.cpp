/*
 * Loads and shows interstitials and rewarded videos through the ad service. The static calls reach
 * one component through a global reference, and the service answers through the listener methods
 * of that same component. Those methods keep the loading and playing state, and leave some work as
 * flags that `SyncEvents` takes up at the next update. `Initialize` has to come first, since the
 * calls that need the component do nothing without it.
 */
#include "game/outreach/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/FirebaseApplovinImpression.h"
#include "game/outreach/analytics/FirebaseParamterNames.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "services/Services.h"

namespace fc {
namespace {

using services::AdFormat;

constexpr float kInterstitialLoadFailTimeoutSeconds = 45;

Ref<AdsManager>& Instance() {
    return Global<Ref<AdsManager>>();
}

services::Ads& Service() {
    return *services::Get().ads;
}

} // namespace

void AdsManager::Initialize() {
    if (Initialized())
        return;
    GameObject& object = GameObject::Create("AdsManager");
    DontDestroyOnLoad(object);
    AdsManager& manager = object.AddComponent<AdsManager>();
    Instance() = manager;
    // The reference and the listener are in place before the service starts, so even a report made
    // during its start finds the component.
    Service().SetListener(&manager);
    Service().Initialize();
    Log::Info("Starting the ad service");
}

bool AdsManager::Initialized() {
    return Instance();
}

AdsManager::Delays& AdsManager::InterstitialDelays() {
    return Global<Delays>();
}

void AdsManager::ShowInterstitial() {
    CancelDelayedInterstitial();
    // A request that finds nothing loaded is not remembered: it starts a load, subject to the wait
    // after a failure, and the ad is not shown when it arrives.
    if (!InterstitialLoaded()) {
        LoadInterstitial(false);
        return;
    }
    Log::Error("show interstitial");
    Resources::ReleaseUnused();
    Service().Show(AdFormat::Interstitial);
    FirebaseSessionInformation::Current().InInterstitial = true;
}

void AdsManager::ShowMissionInterstitial() {
    AdsManager* self = Instance();
    const auto delay = static_cast<float>(InterstitialDelays().MissionInterstitialDelay);
    if (!self || Time::Now() - self->lastMissionInterstitialTime < delay)
        return;
    // The time is taken before it is known whether an ad is loaded, so an attempt that shows
    // nothing uses up the turn too. With a delay of 60, an attempt at 100 blocks the next ones
    // until 160. The starting value of -100 lets the first one through at time 0.
    self->lastMissionInterstitialTime = Time::Now();
    ShowInterstitial();
}

// The first request wins: with 5 seconds pending, a call for 2 seconds changes nothing.
void AdsManager::ShowInterstitialDelayed(float delay) {
    if (AdsManager* self = Instance(); self && !self->delayedInterstitial.IsRunning())
        self->delayedInterstitial = self->StartRoutine(self->ShowAfter(delay));
}

Routine AdsManager::ShowAfter(float delay) {
    co_await Seconds{delay};
    ShowInterstitial();
}

void AdsManager::CancelDelayedInterstitial() {
    if (AdsManager* self = Instance())
        self->delayedInterstitial.Stop();
}

void AdsManager::LoadInterstitial(bool forceLoad) {
    AdsManager* self = Instance();
    // A load under way stops even a forced call. The flag is cleared only by `OnAdLoaded` or
    // `OnAdLoadFailed`.
    if (!self || self->interstitialLoading)
        return;
    // After a failure stamped at 100, unforced calls are refused until 145. The stamp starts at
    // -10000, so the first load does not wait.
    if (!forceLoad && Time::Now() - self->loadInterstitialFailTime < kInterstitialLoadFailTimeoutSeconds)
        return;
    self->interstitialLoading = true;
    Service().Load(AdFormat::Interstitial);
}

bool AdsManager::InterstitialLoaded() {
    return Initialized() && Instance()->interstitialLoaded;
}

bool AdsManager::InterstitialLoading() {
    return Initialized() && Instance()->interstitialLoading;
}

bool AdsManager::RewardedVideoAvailable() {
    return Initialized() && Service().IsReady(AdFormat::Rewarded);
}

bool AdsManager::IsPlayingRewardedAd() {
    return Initialized() && Instance()->isPlayingRewardedAd;
}

void AdsManager::ShowRewardedVideo(const Tracked* owner, std::function<void()> onComplete) {
    if (!RewardedVideoAvailable())
        return;
    // The callback and the playing flag are set before the show, so a report that comes during it
    // finds both.
    Instance()->onRewardedComplete = WhileAlive(owner, std::move(onComplete));
    Instance()->isPlayingRewardedAd = true;
    Log::Error("show rewarded");
    Resources::ReleaseUnused();
    Service().Show(AdFormat::Rewarded);
    FirebaseSessionInformation::Current().InRewardedVideo = true;
}

void AdsManager::LoadRewardedVideo() {
    Service().Load(AdFormat::Rewarded);
}

// The service can outlive this component, so it must drop its pointer to it here.
void AdsManager::OnDestroy() {
    Service().SetListener(nullptr);
}

void AdsManager::SyncEvents() {
    // Each flag is cleared before its work is done, so a report that comes meanwhile is kept for
    // the next update.
    if (std::exchange(rewardCompleted, false)) {
        // The callback is taken out of the member before it runs. It therefore runs once, and it
        // may ask for another video without its new callback being wiped.
        if (const std::function<void()> reward = std::exchange(onRewardedComplete, nullptr))
            reward();
        LoadRewardedVideo();
    }
    if (std::exchange(loadInterstitial, false))
        Service().Load(AdFormat::Interstitial);
    if (std::exchange(interstitialLoadFailed, false))
        loadInterstitialFailTime = Time::Now();
}

void AdsManager::OnAdsInitialized(const std::string& country) {
    // Stored before any ad is loaded, because `OnRevenuePaid` sends the country with each
    // impression.
    countryCode = country;
    LoadRewardedVideo();
    LoadInterstitial(true);
    Log::Info("The ad service is ready");
}

void AdsManager::OnAdLoaded(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        interstitialLoading = false;
        interstitialLoaded = true;
    }
}

void AdsManager::OnAdLoadFailed(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        interstitialLoading = false;
        interstitialLoaded = false;
        // The failure time is stamped by `SyncEvents`, so the wait counts from the next update.
        interstitialLoadFailed = true;
    }
}

void AdsManager::OnAdDisplayed(AdFormat format) {
    if (format == AdFormat::Rewarded)
        isPlayingRewardedAd = true;
}

void AdsManager::OnAdDisplayFailed(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        LoadInterstitial(true);
    } else {
        isPlayingRewardedAd = false;
        LoadRewardedVideo();
    }
}

void AdsManager::OnRewardGranted() {
    // Only marks the reward; the player's callback runs in `SyncEvents`.
    rewardCompleted = true;
    FirebaseSessionInformation::Current().InRewardedVideo = true;
}

void AdsManager::OnAdClosed(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        loadInterstitial = true;
        LoadInterstitial(true);
        FirebaseSessionInformation::Current().InInterstitial = true;
    } else {
        // Closing a video pays nothing by itself. A video left before `OnRewardGranted` gives no
        // reward, but the next one is loaded all the same.
        isPlayingRewardedAd = false;
        LoadRewardedVideo();
    }
}

void AdsManager::OnRevenuePaid(const services::AdImpression& impression) {
    FirebaseManager::SendCustomEvent(FirebaseParamterNames::AD_IMPRESSION_READY,
                                     FirebaseApplovinImpression(impression, countryCode));
}

} // namespace fc
