#pragma once

#include "engine/scene/Template.h"
#include "game/catalogue/CarCategory.h"
#include "game/catalogue/CarName.h"
#include "game/catalogue/CustomColor.h"
#include "game/catalogue/WheelName.h"
#include "game/core/GameEnums.h"
#include "game/vehicle/physics/drivetrain/NormalModeValues.h"
#include "game/vehicle/sound/EngineSoundName.h"

#include <optional>

namespace fc {

class CarCleanness;
class CarEngine;
class CarExteriorGraphics;
class CarInteriorGraphics;
class GenericCarGraphics;
class Rigidbody;
class Wheel;
enum class WheelPos : int;
struct Aerodynamics;
struct CameraProperties;
struct CarDoor;
struct CarEngineParameters;
struct CarSounds;
struct Gearbox;
struct InputProperties;
struct WheelParameters;

struct CarWheels {
    WheelPos wheelPosition{};
    Ref<Wheel> wheel;
};

/// What the assembly gives a car on top of its template.
struct CarSetup {
    CarName carName{};
    /// Already in its place in the car.
    Ref<GameObject> exterior;

    /// Decides between the taxi's looks and the private ones.
    GameMode gameMode = GameMode::Taxi;
    Template rim;
    Color rimColor;
    Template caliper;
    Color caliperColor;
    std::vector<CustomColor> bodyColors;
    std::string plateText;
    Color plateColor;

    // Each amount is a fraction of its capacity.
    float tankCapacity = 1;
    float currentFuel = 1;
    float maxDamage = 1;
    float currentDamage = 0;
    float maxDirt = 1;
    float currentDirt = 0;

    bool withMirror = false;
    float masterVolume = 1;
    GameType gameType = GameType::Career;
    GameCities city = GameCities::Miami;
    TimeOfDay timeOfDay = TimeOfDay::Midday;
    NormalModeValues normalModeValues;
};

/// The player's car, as the rest of the game sees it. Behind it are the driving controller, the dirt counter and two
/// views, of which one at a time is kept up to date. `CarLoader` makes it; the level then calls its three updates.
class Car final : public Component {
public:
    // Set by the template "CarEngines/<CarName>-Engine".

    CarCategory carCategory{};
    WheelName defultWheel{};
    CaliperName defaultCaliper{};
    /// The engine-sound set, unless `engineSoundTemplate` is given.
    EngineSoundName engineSoundPrefab{};
    Template engineSoundTemplate;
    std::shared_ptr<const CarEngineParameters> engine;
    std::shared_ptr<const Gearbox> gearbox;
    std::shared_ptr<const WheelParameters> frontWheel;
    std::shared_ptr<const WheelParameters> backWheel;
    std::shared_ptr<const Aerodynamics> aerodynamics;
    std::shared_ptr<const CarSounds> carSounds;
    Ref<GameObject> centerOfMass;
    /// Each of the four positions once.
    std::vector<CarWheels> wheels;
    /// May be empty.
    Template skidmarks;
    /// The cockpit, inside the car.
    Ref<GameObject> interiorPrefab;

    // Set-up and steps

    void InitializeCar(const CarSetup& setup);
    /// May switch a blinker off in the record.
    void CarFixedUpdate(InputProperties& input);
    void CarUpdate(const InputProperties& input, bool paused, bool interiorCamera);
    void CarLateUpdate();

    void ActivateInterior(bool state);
    void SwitchEngineSounds(bool interior);
    void SetInputType(InputOptions input);
    /// Shown only while the cockpit is.
    void UpdateTaxiMeter(int prize);

    // Driving state

    int GetRPM() const;
    int GetMaxRPM() const;
    /// The gear last selected with the lever, not the one that the gearbox is in.
    int GetCurrentGear() const;
    /// Whole km/h, in either direction.
    int GetVelocity() const;
    bool IsCarStopped() const { return GetVelocity() <= 0; }
    /// True for forward.
    bool GetDriveMode() const;
    bool GetEngineOn() const;
    bool GetSportMode() const;
    bool GetHandbrake() const;
    bool GetCruiseControl() const;
    bool GetBrake() const;
    /// Smoothed, -1..1.
    float GetSteerPercent() const;

    // Consumables, as fractions from 0 to 1

    float GetCurrentFuelPercentage() const;
    bool LowFuel() const;
    float GetInstantConsumption() const;
    float GetDamage() const;
    /// 0 is spotless.
    float GetCurrentCleannessPercentage() const;

    // Switches

    /// 0 off, 1 low beam, 2 high beam.
    int GetLightsState() const { return lightsState; }
    bool GetFlash() const { return flash; }
    /// 0 off, 1 slow, 2 fast.
    int GetWipersState() const;
    bool GetSeatbelt() const;
    bool GetHazardLights() const;
    bool GetHorn() const;
    bool GetLeftBlinker() const;
    bool GetRightLight() const;

    // Model, pose and parts

    CarName GetCarName() const { return carName; }
    CarCategory GetCarCategory() const { return carCategory; }
    bool IsVipCar() const { return carCategory > CarCategory::SUV; }
    GameObject& GetCarTransform() const { return Owner(); }
    Vec3 GetCarPosition() const { return Owner().Position(); }
    float GetCarRotationX() const { return Owner().EulerAngles().x; }
    float GetCarYRotation() const { return Owner().EulerAngles().y; }
    Vec3 GetRigidbodyVelocity() const;
    const std::vector<CarDoor>& GetCarDoors() const;
    /// The cockpit's camera holders, then the exterior's.
    std::vector<Ref<GameObject>> GetCameraPositions() const;
    const CameraProperties& GetCameraProperties() const;
    GameObject* GetWatchPoint() const;
    GameObject* GetFollowPoint() const;
    const CarWheels& GetWheel(WheelPos position) const;
    CarExteriorGraphics& GetExterior() const { return *carExteriorGraphics; }

    // Commands

    /// Adds that share of a full tank.
    void Refill(float percent);
    /// Takes off that share of the greatest damage, and lets a broken engine run again.
    void Repair(float percent);
    void CarWashed();
    /// While held, the paint keeps the dirt that it shows, as under a car wash's foam.
    void HoldDirtLook(bool held) { dirtLookHeld = held; }
    /// The engine gives no torque until it is repaired.
    void BreakCar();
    void FreezeCar(bool state);
    /// Puts the car there and holds it until `StartResumingCar` or `FreezeCar(false)`.
    void Respawn(Vec3 position, Quat rotation);
    /// Lets a held car go after a second of real time.
    void StartResumingCar();
    /// Brings engine and wheels to rest, after the car has been moved.
    void ResetSmooth();
    void MarkAsBusy(bool busy);

    void SetRainingState(bool raining);
    void SetCarQuality(QualityLevel quality, GameCities inCity, TimeOfDay time);
    /// After the level's lighting has changed.
    void SetPropertiesOnCar(GameCities inCity, TimeOfDay time);

private:
    void InitializeViews(const CarSetup& setup);
    void InitializeDriving(const CarSetup& setup);
    void AddWheels(const CarSetup& setup);
    void ReflectSurroundingsInMetal();
    void UpdateActiveView(const InputProperties& input, bool interiorCamera);
    void UpdateHeadlights(const InputProperties& input);
    void ShowMainLights();
    void ResumeCar();
    void ShowSkidSmoke(bool shown);
    Rigidbody& Body() const;

    CarName carName{};
    Ref<CarEngine> carEngine;
    Ref<CarCleanness> carCleanness;
    Ref<CarExteriorGraphics> carExteriorGraphics;
    Ref<CarInteriorGraphics> carInteriorGraphics;
    Ref<GenericCarGraphics> activeCarGraphics;
    std::vector<Ref<GameObject>> instantiatedWheels;

    int lightsState = 0;
    bool flash = false;
    bool interiorIsActive = false;
    bool withMirror = false;
    bool isRaining = false;
    bool dirtLookHeld = false;
    GameCities city = GameCities::Miami;
    TimeOfDay timeOfDay = TimeOfDay::Midday;
    /// In unscaled time, while a resume is pending.
    std::optional<double> resumeRequestedAt;
};

} // namespace fc
