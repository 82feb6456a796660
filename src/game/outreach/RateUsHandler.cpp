/*
 * Passes the request for a review on to the desktop service.
 */
#include "game/outreach/RateUsHandler.h"

#include "services/Services.h"

namespace fc {

void RateUsHandler::ShowNativeRateUs() {
    services::Get().desktop->RequestReview();
}

} // namespace fc
