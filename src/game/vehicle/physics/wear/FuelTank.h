#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Drivetrain;

/// The fuel that the drivetrain burns. It always holds between nothing and its capacity.
class FuelTank final : public Component {
public:
    /// `fraction` is how full it is, 0..1.
    void InitializeFuelTank(Drivetrain& consumer, float capacity, float fraction);
    /// In each step, after the drivetrain.
    void FuelTankFixedUpdate();

    float TankCapacity() const { return tankCapacity; }
    void SetTankCapacity(float capacity);
    float CurrentFuel() const { return currentFuel; }
    void SetCurrentFuel(float amount);

private:
    Ref<Drivetrain> drivetrain;
    float tankCapacity = 1, currentFuel = 0.1f;
};

} // namespace fc
