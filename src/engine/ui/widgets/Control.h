#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Widget.h"

#include <string>

namespace fc::ui {

/// A key that presses a control as a finger would, without counting as a touch.
struct KeyBinding {
    std::string key;     ///< SDL's name.
    Vec2 at{0.5f, 0.5f}; ///< Where it presses, as fractions from the bottom left; it matters for sliders.
};

/// The base of everything that can be operated. It needs no image: its rectangle is what takes the press.
class Control : public Widget, public PointerHandler {
public:
    /// When off, the control and its children are greyed out.
    bool interactable = true;
    /// Held for as long as any of them is.
    std::vector<KeyBinding> keys;
    /// The pressed look; 1 for none.
    float pressedScale = 1;
    float pressedBrightness = 1;
    bool greysOut = true;

    /// Interactable itself and allowed by its canvas groups.
    bool TakesInput() const;
    bool IsPressed() const { return pressCount > 0; }

    void AdjustLook(Look& look) const override;

    // For the InputRouter.
    void CountPress(int change);
    void SetHovered(bool isHovered) { hovered = isHovered; }

private:
    int pressCount = 0;
    double releasedAt = -1;
    bool hovered = false;
};

} // namespace fc::ui
