#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fc {

/// Beside a slider: makes it the drive lever, which snaps to 0 (forward) or 1 (reverse) when it is let go.
class AccelerationScript final : public Component, public ui::PointerHandler {
public:
    void Initialize(float value) { SetInput(value); }
    /// True for forward.
    bool GetInput() const;
    void SetInput(float value);
    /// Throws the lever to its other end.
    void Toggle() { SetInput(GetInput() ? 1 : 0); }
    void EnableInput();
    void DisableInput();

    void OnPointerUp(const ui::Pointer&) override { SetInput(GetInput() ? 0 : 1); }
};

} // namespace fc
