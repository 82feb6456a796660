/*
 * Counts an ad card's running time, raises onFinished once at its end, and lets Close work only
 * from then on.
 */
#include "services/ads/AdCard.h"

namespace fc::services {

void AdCard::Close() {
    if (finished)
        PlatformScreen::Close();
}

void AdCard::Update() {
    // The cap lets the equality test below succeed exactly and keeps SecondsLeft from going below
    // 0.
    shownSeconds = std::min(shownSeconds + Time::UnscaledDeltaTime(), runningSeconds);
    if (!finished && shownSeconds == runningSeconds) {
        finished = true;
        onFinished.Raise();
    }
}

void AdCard::OnDestroy() {
    PlatformScreen::OnDestroy();
    onClosed.Raise();
}

} // namespace fc::services
