#pragma once

#include "engine/core/Event.h"
#include "services/PlatformScreen.h"

namespace fc::services {

/// The root of a full-screen ad. It counts its running time in real seconds, and only then may it be closed.
class AdCard final : public PlatformScreen {
public:
    /// Set before the card is created; 0 for a card that may be closed at once.
    float runningSeconds = 0;

    Event<> onFinished;
    Event<> onClosed;

    float SecondsLeft() const { return runningSeconds - shownSeconds; }
    bool IsFinished() const { return finished; }
    /// Ignored while the card is still running.
    void Close() override;

    void Update() override;
    void OnDestroy() override;

private:
    float shownSeconds = 0;
    bool finished = false;
};

} // namespace fc::services
