#pragma once

#include "game/vehicle/view/GenericCarGraphics.h"

namespace fc {

class Animator;
class Camera;
class DriverIKController;
class Material;
class MeshRenderer;
class Needle;
class TextMesh;

/// The car seen from the driver's seat: dials, warning lights, mirror, meter and the driver's hands.
class CarInteriorGraphics : public GenericCarGraphics {
public:
    void Initialize(bool withMirror, float dirtPercent, float maxDirt, std::shared_ptr<CarSounds> sounds,
                    GameMode gameMode, TimeOfDay time) override;
    void Refresh() override;
    void CarInteriorUpdate(float RPM, float currentFuelPercent, float speed, float steerPercent) override;

    void UpdateMainLights(int lightsState) override;
    void UpdateLowFuel(bool low) override;
    void UpdateEngineOn(bool on) override;
    void UpdateWipers(int state, bool isInterior) override;
    void UpdateSeatbelt(bool fastened) override;
    void UpdateCruiseControl(bool on) override;
    void UpdateSportMode(bool on) override;
    void UpdateHandbrakeLight(bool on) override;
    void UpdateHazardLights(bool on, bool isMine) override;

    void InstantiateMirror(bool withMirror);
    void ActivateMirror(bool val);
    void UpdateTaxiMeter(int prize);
    /// Notes that the engine runs or not, without the lights of a start.
    void SetEngineState(bool on) { engineOn = on; }
    /// Flickers the engine and oil lights.
    Routine StarTEngineLights();
    void StopLights();

    Ref<Camera> mirrorCamera;
    Ref<GameObject> lightsShort, lightsLong, lightsFog;
    /// Carries the gauges' and the mirror's materials.
    Ref<MeshRenderer> dashboardRenderer;
    Ref<GameObject> handbrakeLight, leftBlinker, rightBlinker, sportModeLight, cruiseControlRenderer, seatbeltRenderer,
        hazardLightsRenderer, wipersRenderer, oilRenderer, engineRenderer, lowFuelRenderer;
    NeedleProperties steeringWheelProperties, revNeedleProperties;
    float maxRPMOnDashboard = 0;
    /// These three needles and the readout are optional.
    NeedleProperties speedNeedleProperties, fuelNeedleProperties, temperatureNeedleProperties;
    Ref<TextMesh> speedText;
    /// km/h.
    float maxSpeedOnDashboard = 0;
    Ref<Animator> driverAnimator;
    /// Its parent is the whole meter.
    Ref<TextMesh> taxiMeter;

private:
    Needle* AddNeedle(const NeedleProperties& properties, float speed);

    std::shared_ptr<Material> guagesMaterial;
    Ref<Needle> revNeedle, fuelNeedle, temperatureNeedle, speedNeedle, steeringWheel;
    Ref<DriverIKController> driverIkController;
};

} // namespace fc
