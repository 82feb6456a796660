#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Car;

/// The dirt on the player's car, for the car wash: it has no watch of its own.
class CleannesManager final : public Component {
public:
    /// What washing the dirtiest car costs.
    static constexpr int cleaningPrice = 20;

    /// The one of the running level; null outside one.
    static CleannesManager* Instance();

    CleannesManager& Initialize(Car& car);
    void OnDestroy() override;

    /// 0 (clean) to 1.
    float GetCurrentCleannessPercentage() const;
    /// Makes the car spotless and stores that for it.
    void CarWashed();

private:
    Ref<Car> playerCar;
};

} // namespace fc
