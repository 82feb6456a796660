#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fc {

/// Beside a slider from 0 to 1: makes it a pedal that springs back when it is let go.
class PedalScript final : public Component, public ui::PointerHandler {
public:
    /// Off, the pedal drops to 0 at once.
    bool lerpSlider = true;

    void Initialize(float value) { SetInput(value); }
    float GetInput() const;
    void SetInput(float value);
    void EnableInput();
    void DisableInput();

    /// For a key: presses the pedal a little further in this frame.
    void Push();
    void Release();

    void OnPointerUp(const ui::Pointer&) override { Release(); }
    void Update() override;

private:
    bool makeLerp = false;
};

} // namespace fc
