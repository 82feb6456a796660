#pragma once

#include "game/outreach/analytics/IFirebaseModel.h"
#include "services/ads/Ads.h"

namespace fc {

/// The revenue of one showing of an ad.
class FirebaseApplovinImpression final : public IFirebaseModel {
public:
    FirebaseApplovinImpression(services::AdImpression impressionData, std::string_view countryCode);
    services::EventParameters GetFirebaseParameters() const override;

private:
    services::AdImpression impressionData;
    std::string countryCode;
};

} // namespace fc
