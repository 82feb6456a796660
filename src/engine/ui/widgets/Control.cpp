/*
 * Decides whether a control takes input and how its state changes its look; CountPress supplies
 * the press count and time that AdjustLook reads.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace fc::ui {
namespace {

constexpr float kReleaseSeconds = 0.12f;
constexpr Color kDisabledTint{0.72f, 0.72f, 0.72f, 0.7f};
/// Hovering brightens by this share of what pressing darkens.
constexpr float kHoverShare = 0.7f;

} // namespace

bool Control::TakesInput() const {
    return interactable && CanvasGroup::AllowsInput(Owner());
}

void Control::AdjustLook(Look& look) const {
    if (!interactable) {
        // The flag keeps a look that is already greyed from being tinted twice.
        if (greysOut && !look.greyed) {
            look.tint = look.tint * kDisabledTint;
            look.greyed = true;
        }
        return;
    }
    // Falls from 1 at release to 0 after 0.12 s; halfway, at 0.06 s, it is 0.5.
    const float depth =
        IsPressed() ? 1 : SmoothStep(kReleaseSeconds, 0, static_cast<float>(Time::UnscaledNow() - releasedAt));
    const float restingBrightness = hovered ? 1 + (1 - pressedBrightness) * kHoverShare : 1;
    look.scale *= Lerp(1, pressedScale, depth);
    look.tint = look.tint.Scaled(Lerp(restingBrightness, pressedBrightness, depth));
}

void Control::CountPress(int change) {
    pressCount = std::max(0, pressCount + change);
    releasedAt = Time::UnscaledNow();
}

} // namespace fc::ui
