#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameEnums.h"
#include "game/core/sound/SpecialSounds.h"
#include "game/vehicle/view/NeedleProperties.h"

#include <vector>

namespace fc {

class Blinker;
class Wiper;
struct CarSounds;

/// What the car tells its active view each frame.
struct CarViewState {
    bool brake = false, blinkLeft = false, blinkRight = false, hazardLights = false;
    bool handbrake = false, sportMode = false, cruiseControl = false, seatbelt = false;
    /// 0 off, 1 slow, 2 fast.
    int wipersState = 0;
    bool engineOn = false, lowFuel = false;
    float RPM = 0, fuelPercent = 0;
    /// km/h.
    float speed = 0;
    /// -1 to 1.
    float steerPercent = 0;
    /// The drive direction: true is forward.
    bool reverse = false;
    bool horn = false, isInterior = false;
};

/// A view of a car, from outside or from the driver's seat. It remembers the states of the car's switches, and calls
/// an Update operation only when one changes. Main lights are 0 off, 1 low beam, 2 high beam.
class GenericCarGraphics : public Component {
public:
    virtual void Initialize(bool withMirror, float dirtPercent, float maxDirt, std::shared_ptr<CarSounds> sounds,
                            GameMode gameMode, TimeOfDay time);
    /// Shows the remembered states again, when the view becomes the active one.
    virtual void Refresh();
    /// When another view takes over: silences the horn, stops the blinkers and parks the wipers.
    virtual void StopUpdating();

    void CarGraphicsUpdate(const CarViewState& state);
    virtual void GenericGraphicsLateUpdate() {}
    virtual void CarInteriorUpdate(float /*RPM*/, float /*currentFuelPercent*/, float /*speed*/,
                                   float /*steerPercent*/) {}
    virtual void CarExteriorUpdate(float /*speed*/) {}

    virtual void DoFlash() {}
    virtual void UpdateMainLights(int /*lightsState*/) {}
    virtual void UpdateBrakeLights(bool /*on*/) {}
    virtual void UpdateReverseLights(bool /*forward*/) {}
    virtual void UpdateLowFuel(bool /*low*/) {}
    virtual void UpdateEngineOn(bool /*on*/) {}
    virtual void UpdateSeatbelt(bool /*fastened*/) {}
    virtual void UpdateCruiseControl(bool /*on*/) {}
    virtual void UpdateSportMode(bool /*on*/) {}
    virtual void UpdateHandbrakeLight(bool /*on*/) {}
    virtual void UpdateWipers(int state, bool isInterior);
    virtual void UpdateHazardLights(bool on, bool isMine);
    virtual void UpdateLeftBlinker(bool blink, bool isMine);
    virtual void UpdateRightBlinker(bool blink, bool isMine);
    void UpdateHornSound(bool on);

    int GetWipersState() const { return wipersState; }
    bool GetSeatbelt() const { return seatbelt; }
    bool GetHazardLights() const { return hazardLights; }
    bool GetHorn() const { return horn; }
    bool GetLeftLight() const { return blinkLeft; }
    bool GetRightLight() const { return blinkRight; }
    bool GetBrake() const { return brake; }
    /// True is forward.
    bool GetReverse() const { return reverse; }

    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override { hornSound.reset(); }

    NeedleProperties wiperLeftProperties, wiperRightProperties;
    /// For a model whose wipers make no sound.
    bool silentWipers = false;
    std::vector<Ref<GameObject>> cameraHolders;

protected:
    void InitializeBlinker(GameObject* left, GameObject* right);

    bool seatbelt = false, engineOn = false;

private:
    std::shared_ptr<CarSounds> carSounds;
    std::optional<SpecialSounds> hornSound;
    Ref<Blinker> blinkers;
    Ref<Wiper> wiperLeft, wiperRight;

    int wipersState = 0;
    bool handbrake = false, sportMode = false, cruiseControl = false, lowFuel = true;
    bool hazardLights = false, horn = false, blinkLeft = false, blinkRight = false;
    bool brake = false, reverse = false, isInteriror = false;
};

} // namespace fc
