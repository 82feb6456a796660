#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "services/ads/Ads.h"

#include <set>

namespace fc::services {

class AdCard;

/// Shows cards of our own art, from the templates "Ads/RewardedCard" and "Ads/InterstitialCard".
class HouseAds final : public Ads, public Tracked {
public:
    static constexpr float kRewardedSeconds = 5;

    /// Without interstitials, loading one fails as if no advertiser had bid.
    explicit HouseAds(bool withInterstitials) : withInterstitials(withInterstitials) {}

    void SetListener(AdListener* newListener) override { listener = newListener; }
    void Initialize() override;
    void Load(AdFormat format) override;
    bool IsReady(AdFormat format) const override { return loaded.contains(format) && !card; }
    void Show(AdFormat format) override;

private:
    /// Calls the listener at the start of the next frame, never from inside its own request.
    void Report(std::function<void(AdListener&)> news);

    bool withInterstitials;
    AdListener* listener = nullptr;
    std::set<AdFormat> loaded;
    Ref<AdCard> card;
    MainThreadQueue mainThread;
};

} // namespace fc::services
