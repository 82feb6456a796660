#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Car;

/// Watches the damage of the player's car: warns once a level at 95 %, and at 100 % breaks the car down and asks for a
/// repair. Carries out the repairs that the repair popup sells.
class DamageManager final : public Component {
public:
    /// What repairing a wreck costs.
    static constexpr int damagePrice = 30;

    /// The one of the running level; null outside one.
    static DamageManager* Instance();

    DamageManager& Initialize(Car& car);
    void OnDestroy() override;
    /// Once a frame.
    void UpdateDamageManager();

    /// 0 (intact) to 1 (broken down).
    float GetCurrentDamage() const;
    static float GetMaxDamage() { return 500; }

    /// Takes off that share of the greatest damage, ends a breakdown, re-arms the watch (not the warning) and stores
    /// the damage for the car. `resetCar` tows it to the nearest car service.
    void CarRepaired(float percent, bool resetCar);
    void ResetToClosestStation();

    bool Damaged() const { return damaged; }

private:
    Ref<Car> playerCar;
    bool damaged = false;
    bool highDamage = false;
};

} // namespace fc
