#pragma once

#include "game/core/widgets/MultichoiceButton.h"

namespace fc {

class CompanyManager;

/// The garage's second button for the car on show: it sends the car on a shift, and while the car is out, or back
/// with its profit unclaimed, it shows the countdown of the shift instead.
class SendToWorkButton final : public MultichoiceButton {
public:
    static constexpr char kSendToWorkState[] = "sendToWorkState";
    static constexpr char kTimerState[] = "timerState";

    void OnCreate() override;
    void OnEnable() override;
    /// Picks the state from the company record.
    void Refresh() override;
    /// The countdown, "hh:mm:ss"; "00:00:00" once the shift's timer has gone.
    void UpdateTimer();

private:
    std::string Countdown() const;

    CompanyManager* companyManager = nullptr;
};

} // namespace fc
