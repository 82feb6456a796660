#pragma once

#include "game/core/GameEnums.h"
#include "game/vehicle/physics/CarController.h"
#include "game/vehicle/physics/aero/Aerodynamics.h"
#include "game/vehicle/physics/chassis/WheelParameters.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"
#include "game/vehicle/physics/drivetrain/Gearbox.h"
#include "game/vehicle/physics/drivetrain/NormalModeValues.h"
#include "game/vehicle/sound/CarSounds.h"
#include "game/vehicle/sound/EngineSoundName.h"

#include <array>

namespace fc {

class AerodynamicResistance;
class BaseElaron;
class CarDamage;
class EngineAntilag;
class EngineSound;
class FuelTank;
class SoundController;
class Wheel;
struct InputProperties;
struct Template;

/// All that a car is built from.
struct CarEngineSetup {
    CarEngineParameters engine;
    Gearbox gearbox;
    WheelParameters frontWheel, backWheel;
    Aerodynamics aerodynamics;
    NormalModeValues normalModeValues;
    GameObject* centerOfMass = nullptr;
    /// In the order of WheelPos.
    std::array<Wheel*, 4> wheels{};
    /// Optional; its root carries Skidmarks.
    const Template* skidmarks = nullptr;

    float tankCapacity = 1, maxDamage = 500;
    /// Fractions, 0..1.
    float currentFuel = 1, currentDamage = 0;
    GameType gameType = GameType::Career;

    CarSounds carSounds;
    float masterVolume = 1;
    /// When given, it is used in place of the named set.
    const Template* engineSound = nullptr;
    EngineSoundName engineSoundName{};

    /// Both optional, from the exterior.
    GameObject* exhaustFlameHolder = nullptr;
    BaseElaron* elaron = nullptr;
};

/// The driving controller of the player's car: it adds the physics components to the car's object, turns the input
/// record into the driver's inputs, and steps them all in a fixed order.
class CarEngine final : public CarController {
public:
    CarEngine();
    ~CarEngine() override;

    /// The object must carry the Rigidbody, with its final mass.
    void InitializeEngine(const CarEngineSetup& setup);
    /// In each step. Clears a blinker in the record once its turn is over.
    void CarEngineFixedUpdate(InputProperties& input);
    /// Once a frame.
    void CarEngineUpdate(bool isPaused);

    /// Buttons steer gradually; a wheel or a tilt steers at once.
    void SetCurrentInput(InputOptions scheme);
    void SwitchEngineSounds(bool isInterior);
    /// Both take a fraction, 0..1.
    void Refill(float percent);
    void Repair(float percent);
    void BreakCar();
    /// Stops every wheel.
    void SetSlipVeloSmoke();
    /// After a teleport: the engine at idle, and nothing still turning.
    void ResetSmooth();
    /// Lets go of pedals and steering until the next step.
    void TryStop();

    int GetRPM() const;
    int GetMaxRPM() const;
    int GetMaxPowerRPM() const;
    /// Whole km/h, never negative.
    int GetVelocity() const;
    /// What the lever last selected, not the gear that the gearbox has reached.
    int GetCurrentGear() const { return gear; }
    /// True for forward.
    bool GetDriveMode() const { return driveMode; }
    bool GetSportMode() const { return sportMode; }
    bool GetEngineOn() const { return engineOn; }
    bool GetHandbrake() const { return handbrake; }
    bool GetCruiseControl() const { return cruiseControl; }
    bool IsElectric() const { return isElectric; }
    /// Fractions, 0..1.
    float GetCurrentFuel() const;
    float GetDamage() const;
    float GetInstantConsumption() const;

private:
    DriverInput GetInput() override;
    void InitializeSounds(const CarEngineSetup& setup);
    void CancelBlinkers(InputProperties& input);
    void ApplySwitches(const InputProperties& input);
    void SelectDirection(bool forward);
    void HoldCruiseSpeed();

    Ref<AerodynamicResistance> aerodynamicResistance;
    Ref<FuelTank> fuelTank;
    Ref<CarDamage> carDamage;
    Ref<EngineSound> engineSound;
    Ref<SoundController> soundController;
    Ref<BaseElaron> elaron;
    std::unique_ptr<EngineAntilag> engineAntilag;

    float accelerationPercent = 0, steerPercent = 0, brakePercent = 0;
    float cruiseSpeed = 0; ///< m/s
    int gear = 0;
    bool handbrake = false, driveMode = true, engineOn = false, sportMode = false, cruiseControl = false;
    /// The car has turned the way that this blinker shows.
    bool disableBlinkerLeft = false, disableBlinkerRight = false;
    bool isElectric = false, initialized = false;
};

} // namespace fc
