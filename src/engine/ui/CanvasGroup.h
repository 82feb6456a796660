#pragma once

#include "engine/scene/Component.h"

namespace fc::ui {

/// Fades an object with all its children, or switches their input off: this is how a screen or popup says that it is
/// not taking input.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When off, the controls inside ignore presses and keys but keep their looks.
    bool interactable = true;
    /// When off, presses pass through to what lies behind.
    bool blocksPointer = true;

    /// Whether every group on the object and above it is interactable.
    static bool AllowsInput(const GameObject& object);
};

} // namespace fc::ui
