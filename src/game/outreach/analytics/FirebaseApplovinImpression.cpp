/*
 * Reports one ad impression as analytics parameters. The platform and the currency are constants,
 * the country comes from the caller, and the rest is copied from the impression.
 */
#include "game/outreach/analytics/FirebaseApplovinImpression.h"

#include "game/outreach/analytics/FirebaseParamterNames.h"

namespace fc {

// The country code is copied into a string of its own, so the caller's text need not outlive the
// constructor.
FirebaseApplovinImpression::FirebaseApplovinImpression(services::AdImpression impressionData,
                                                       std::string_view countryCode)
    : impressionData(std::move(impressionData)), countryCode(countryCode) {}

services::EventParameters FirebaseApplovinImpression::GetFirebaseParameters() const {
    using namespace FirebaseParamterNames;
    return {{AD_PLATFORM, "applovin_max"},
            {AD_UNIT, impressionData.adUnit},
            {AD_NETWORK, impressionData.network},
            {COUNTRY, countryCode},
            {PLACEMENT, impressionData.placement},
            {REVENUE, impressionData.revenue},
            {PRECISION, impressionData.precision},
            {CREATIVE_ID, impressionData.creativeId},
            {CURRENCY, "USD"}};
}

} // namespace fc
