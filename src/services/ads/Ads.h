#pragma once

#include <string>

namespace fc::services {

enum class AdFormat { Interstitial, Rewarded };

/// A paid showing of an ad.
struct AdImpression {
    std::string adUnit;
    std::string network;
    std::string placement;
    double revenue = 0; ///< US dollars.
    std::string precision;
    std::string creativeId;
};

/// Told, on the main thread, how the requests made of `Ads` went.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnAdsInitialized(const std::string& countryCode) = 0;
    virtual void OnAdLoaded(AdFormat format) = 0;
    virtual void OnAdLoadFailed(AdFormat format) = 0;
    virtual void OnAdDisplayed(AdFormat format) = 0;
    virtual void OnAdDisplayFailed(AdFormat format) = 0;
    /// A rewarded ad has been watched to its end. Comes before `OnAdClosed`.
    virtual void OnRewardGranted() = 0;
    virtual void OnAdClosed(AdFormat format) = 0;
    virtual void OnRevenuePaid(const AdImpression& impression) = 0;
};

/// Full-screen ads. One has to be loaded before each showing.
class Ads {
public:
    virtual ~Ads() = default;

    /// The listener is told everything from now on, until it is replaced; null ends the reports.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void Initialize() = 0;
    virtual void Load(AdFormat format) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
};

} // namespace fc::services
