#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/catalogue/PlayerCars.h"
#include "services/rooms/NetworkView.h"

#include <array>

namespace fc {

class Car;
class CarExteriorGraphics;

/// Keeps every copy of a player's car exterior in step with the car. The owner writes the car's pose and switches at
/// each of the room's ticks; every other machine extrapolates the pose over the delay, glides its copy there frame by
/// frame, and works the copy's lamps, horn, wipers and wheels.
class SyncronizeCarProperties : public Component {
public:
    /// The values of one tick, in order: the pose, then the switches. See `Write`.
    static constexpr int kValuesPerTick = 13;

    void Start() override;
    void OnEnable() override { m_firstTake = true; }
    void Update() override;

    /// The copy's wheels: the first two take roll and steering, the others roll only.
    void UpdateWheels(Vec3 rotation);

    /// Whether the copy has been dressed and placed; nothing is sent or applied before.
    bool IsInitialized() const { return initialize; }
    /// On a copy: a state has come and put it where its owner's car is.
    bool IsPlaced() const { return initialize && !m_firstTake; }
    /// On a copy: the looks that it was dressed in.
    const MyCar& Looks() const { return looks; }
    /// On a copy: the head-light state and the brake lights as last applied.
    int MainLights() const { return applied.mainLights; }
    bool BrakeLights() const { return applied.brakeLight; }
    bool Horn() const { return applied.horn; }

    bool m_SynchronizePosition = true;
    bool m_SynchronizeRotation = true;
    bool m_SynchronizeScale = false;

private:
    struct Switches {
        bool hazardLights = false, horn = false, blinkerLeft = false, blinkerRight = false, brakeLight = false;
        /// True is forward, as the exterior has it.
        bool reverse = true;
        int mainLights = 0;
        Vec3 wheelRotation{};
        bool flashLight = false;
        int wiperState = 0;
    };

    void Init();
    Routine MakeReferences();
    void Write(std::vector<services::StateValue>& values);
    void Read(services::StateReader& reader);
    void ApplySwitches();

    Ref<services::NetworkView> view;
    Ref<Car> car;
    Ref<CarExteriorGraphics> carExteriorGraphics;
    std::array<Ref<GameObject>, 4> wheels;

    Vec3 m_NetworkPosition{}, m_Direction{}, m_StoredPosition{};
    /// Seconds for which the target has been carried on since the last tick: it goes on along the car's way until the
    /// next one comes, so that a tick that is lost or late never stops the copy.
    float m_CarriedSeconds = 0;
    Quat m_NetworkRotation{1, 0, 0, 0};
    float m_Distance = 0, m_Angle = 0;
    bool m_firstTake = true;

    Switches received, applied;
    MyCar looks;
    bool initialize = false;
};

} // namespace fc
