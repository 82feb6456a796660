#pragma once

namespace fc::content {

/// "Ads/RewardedCard" and "Ads/InterstitialCard": a poster for the cab company itself.
void RegisterAdCards();

} // namespace fc::content
