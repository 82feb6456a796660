#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Car;

/// Watches the tank of the player's car: warns at a quarter and a tenth, and when it runs dry stops watching and asks
/// for a refill. Carries out the refills that the refill popup sells.
class FuelManager final : public Component {
public:
    /// What a whole tank costs at a pump, and on the road once it has run dry.
    static constexpr int gasStationFuelPrice = 50;
    static constexpr int roadFuelPrice = 100;
    static constexpr int roadFuelCoinsPrice = 30;
    static constexpr int gasStationFuelCoinsPrice = 10;

    /// The one of the running level; null outside one.
    static FuelManager* Instance();

    FuelManager& Initialize(Car& car);
    void OnDestroy() override;
    /// Once a frame.
    void UpdateFuelManager();

    /// 0 (empty) to 1.
    float GetCurrentFuelPercentage() const;
    static float GetTankCapacity() { return 1; }

    /// Adds that share of a tank, re-arms the watch and both warnings, and stores the tank for the car. `resetCar` tows
    /// it to the nearest gas station.
    void FuelBought(float percent, bool resetCar);
    void ResetToClosestStation();

    bool OutOfFuel() const { return outOfFuel; }

private:
    Ref<Car> playerCar;
    bool outOfFuel = false;
    bool firstLowFuel = false;
    bool secondLowFuel = false;
};

} // namespace fc
