/*
 * Burns fuel in each physics step while the engine turns, and passes every change of level through
 * the clamp in `SetCurrentFuel`.
 */
#include "game/vehicle/physics/wear/FuelTank.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"

namespace fc {

void FuelTank::InitializeFuelTank(Drivetrain& consumer, float capacity, float fraction) {
    drivetrain = consumer;
    // The capacity goes first, since the fuel is clamped to it.
    SetTankCapacity(capacity);
    SetCurrentFuel(capacity * fraction);
}

void FuelTank::FuelTankFixedUpdate() {
    if (drivetrain->rpm >= Drivetrain::kStoppedBelowRpm)
        SetCurrentFuel(currentFuel - drivetrain->istantConsumption * kFixedDeltaTime);
}

void FuelTank::SetTankCapacity(float capacity) {
    tankCapacity = std::max(capacity, 0.0f);
    // Clamps the present fuel again: 40 in a tank cut to 30 becomes 30.
    SetCurrentFuel(currentFuel);
}

void FuelTank::SetCurrentFuel(float amount) {
    currentFuel = Clamp(amount, 0, tankCapacity);
}

} // namespace fc
