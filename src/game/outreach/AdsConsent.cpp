/*
 * Refreshes the consent information through the consent service and, when that reports no error,
 * lets the service show its form if one is required. Both callbacks only log failures. Whether
 * consent was given is worked out afresh at each question, from the service's status and its
 * stored text.
 */
#include "game/outreach/AdsConsent.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/Services.h"

namespace fc {
namespace {

using services::ConsentError;

constexpr char kAdditionalConsentKey[] = "IABTCF_AddtlConsent";
/// The vendors after this mark were only shown to the player, not agreed to.
constexpr char kDisclosedVendorsMark[] = "dv.";
constexpr char kAdVendorId[] = "2878";

void OnFormDone(const std::optional<ConsentError>& error) {
    if (error)
        Log::Warning("[GDPR] Consent error {}: {}", error->code, error->message);
}

void OnInformationUpdated(const std::optional<ConsentError>& error) {
    if (error)
        Log::Warning("[GDPR] Error code {}: {}", error->code, error->message);
    else
        services::Get().consent->ShowFormIfRequired(OnFormDone);
}

} // namespace

void AdsConsent::Init() {
    services::Get().consent->UpdateInformation(OnInformationUpdated);
}

bool AdsConsent::UserHasGDPRConsent() const {
    const services::Consent& consent = *services::Get().consent;
    if (consent.Status() == services::ConsentStatus::NotRequired)
        return true;
    const std::string vendors = consent.StoredText(kAdditionalConsentKey);
    // With no mark, `find` gives npos and the whole text is searched. "1~2878~dv.70" is cut to
    // "1~2878~" and counts as consent; "1~70~dv.2878" is cut to "1~70~" and does not.
    const bool given = Contains(vendors.substr(0, vendors.find(kDisclosedVendorsMark)), kAdVendorId);
    Log::Info("[GDPR] Consent: {}", given ? "True" : "False");
    return given;
}

} // namespace fc
