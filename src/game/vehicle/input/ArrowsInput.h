#pragma once

#include "game/vehicle/input/GenericInput.h"

namespace fc {

/// The steering snaps back to straight when the turn buttons are let go.
class ArrowsInput final : public GenericInput {
protected:
    float Steer(float previous) override { return IsTurning() ? GenericInput::Steer(previous) : 0; }
};

} // namespace fc
