#pragma once

#include "game/core/widgets/MultichoiceButton.h"

namespace fc {

namespace ui {
class Rect;
}

/// The garage's way into a drive. For a car that works a shift for the company it becomes the way to cancel the
/// shift or to claim its profit.
class PlayButton final : public MultichoiceButton {
public:
    static constexpr std::string_view kPlayState = "playState";
    static constexpr std::string_view kCancelShiftState = "cancelShiftState";
    static constexpr std::string_view kClaimState = "claimState";
    /// The width of the text in the two shift states; in the play state the button fits its text.
    static constexpr float kShiftTextWidth = 250;

    /// The button's rectangle, which sizes itself to its content in the play state.
    Ref<ui::Rect> contentSizeFiter;

    void Refresh() override;
    void AdjustTextSize();
};

} // namespace fc
