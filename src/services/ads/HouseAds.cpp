/*
 * Plays the part of an ad network with cards made from templates. Load marks a format as ready,
 * Show uses up that mark and puts a card on screen, and the card's events become reports to the
 * listener. Reports go through the main thread queue.
 */
#include "services/ads/HouseAds.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "services/ads/AdCard.h"

namespace fc::services {
namespace {

const char* TemplatePath(AdFormat format) {
    return format == AdFormat::Rewarded ? "Ads/RewardedCard" : "Ads/InterstitialCard";
}

} // namespace

void HouseAds::Initialize() {
    Report([](AdListener& to) { to.OnAdsInitialized(""); });
}

void HouseAds::Load(AdFormat format) {
    const bool offered = format == AdFormat::Rewarded || withInterstitials;
    if (offered && Resources::Exists<Template>(TemplatePath(format))) {
        loaded.insert(format);
        Report([format](AdListener& to) { to.OnAdLoaded(format); });
    } else {
        Report([format](AdListener& to) { to.OnAdLoadFailed(format); });
    }
}

void HouseAds::Show(AdFormat format) {
    if (!IsReady(format)) {
        Report([format](AdListener& to) { to.OnAdDisplayFailed(format); });
        return;
    }
    // One load pays for one showing, so the format must be loaded again before the next.
    loaded.erase(format);

    // The running time is set in this callback because the card needs it before it is created.
    Instantiate(*Resources::Load<Template>(TemplatePath(format)), nullptr, [&](GameObject& root) {
        card = root.Require<AdCard>();
        card->runningSeconds = format == AdFormat::Rewarded ? kRewardedSeconds : 0;
    });
    DontDestroyOnLoad(card->Owner());
    // An interstitial card also finishes, on its first update with 0 seconds to run, but must not
    // grant a reward.
    if (format == AdFormat::Rewarded)
        card->onFinished.Add(this, [this] { Report(&AdListener::OnRewardGranted); });
    card->onClosed.Add(this, [this, format] { Report([format](AdListener& to) { to.OnAdClosed(format); }); });
    Report([format](AdListener& to) { to.OnAdDisplayed(format); });
}

void HouseAds::Report(std::function<void(AdListener&)> news) {
    // The listener is looked up when the report runs, so one set in the meantime receives it, and
    // null drops it.
    mainThread.Post(WhileAlive(this, [this, news = std::move(news)] {
        if (listener)
            news(*listener);
    }));
}

} // namespace fc::services
