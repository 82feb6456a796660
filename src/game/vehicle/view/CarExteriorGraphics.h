#pragma once

#include "game/catalogue/CustomColor.h"
#include "game/vehicle/view/CarDoor.h"
#include "game/vehicle/view/CarWaypoints.h"
#include "game/vehicle/view/GenericCarGraphics.h"

namespace fc {

class ParticleSystem;

class BaseElaron;
class Material;
class MeshRenderer;
class Projector;
class RealTimeReflection;
class TaxiSign;
class TextMesh;
class Texture;
struct CameraProperties;

/// The car seen from outside: paint, plate, lamps, dirt, reflections and the points that the chase camera follows.
/// The showroom uses one without initialising it.
class CarExteriorGraphics : public GenericCarGraphics {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// At this many km/h the follow point has dropped back by `maxDelay` metres.
    static constexpr float MaxSpeedForWatchpoint = 150, maxDelay = 5;

    /// The fixed cube map of a city at an hour; null if there is none.
    static std::shared_ptr<Texture> LoadReflectionProbe(GameCities city, TimeOfDay time);

    void Initialize(bool withMirror, float dirtPercent, float maxDirt, std::shared_ptr<CarSounds> sounds,
                    GameMode gameMode, TimeOfDay time) override;
    void Refresh() override;
    void CarExteriorUpdate(float speed) override;
    void GenericGraphicsLateUpdate() override;

    // Lamps

    void UpdateMainLights(int lightsState) override;
    void DoFlash() override;
    void UpdateBrakeLights(bool on) override;
    void UpdateReverseLights(bool forward) override;
    void UpdateEngineOn(bool on) override;
    /// Moves the pop-up lamps for that state; they light only once they are up.
    void RisedMainLightsObjects(int lightsState);
    void EnableShortLightsProjectors(bool state);
    void ColorProjectors(TimeOfDay time, GameCities city);

    // Looks

    /// One colour for each paint slot, from slot 0.
    void ApplyColors(const std::vector<CustomColor>& carColors);
    Materials GetBodyMaterials(int materialIndex) const;
    void SetNumberPlateText(std::string newText);
    void SetNumberPlateColor(Color newColor);
    /// Hides the roof sign and the checkers.
    void SetCarAsUber(bool useUber);
    /// `percent` is 0 (clean) to 1. The look does not change while it rains.
    void ApplyDirt(float percent, bool raining);
    /// Makes the next ApplyDirt apply its texture and shine afresh.
    void ForgetDirtTexture() { lastDirtTextureName.reset(); }
    /// `damage` is 0 (intact) to 1 (broken down): a badly damaged engine smokes, a broken one billows.
    void ShowDamage(float damage);

    // Reflections

    void SetReflectionStrength(float val);
    void SetCubemapOnCar(GameCities city, TimeOfDay time);
    void SetPropertiesOnCar(GameCities city, TimeOfDay time);
    void EnableRealtimeReflections();

    const std::shared_ptr<CameraProperties>& GetCameraProperties() const { return cameraProperties; }
    const std::vector<CarDoor>& GetCarDoors() const { return carDoors; }
    const std::vector<Ref<Waypoint>>& GetCarPoints() const { return carWaypoints.GetCarWaipoints(); }
    Vec3 GetWheelScale() const { return wheelScale; }
    GameObject* GetWatchPoint() const { return cameraWatchPoint; }
    GameObject* GetFollowPoint() const { return cameraFollowPoint; }
    /// `allRenderers` as MaterialSelector takes them.
    std::vector<MeshRenderer*> Renderers() const;

    std::shared_ptr<CameraProperties> cameraProperties;
    Ref<GameObject> cameraFollowPoint;
    Ref<MeshRenderer> carMesh;
    std::vector<Ref<GameObject>> checkers;
    std::vector<Ref<MeshRenderer>> allRenderers;
    Vec3 wheelScale{1};
    Ref<GameObject> shortLightsHolder, longLightsHolder, reverseLightsHolder, positionLights;
    std::vector<Ref<Projector>> shortLightsProjectors, longLightsProjectors;
    Ref<GameObject> blinkerLeft, blinkerRight, stopLight;
    std::vector<CarDoor> carDoors;
    /// For cars without physics, under parents named "FrontLeft", "FrontRight", "RearLeft" and "RearRight".
    std::vector<Ref<GameObject>> wheelsHolder;
    /// The number plate.
    Ref<TextMesh> textMeshPro;
    Ref<TaxiSign> taxiSign;
    /// Optional: smoke from under the bonnet, playing, whose rate ShowDamage sets.
    Ref<ParticleSystem> damageSmoke;
    /// The front left wheel, whose pose is sent to other players.
    Ref<GameObject> wheelForMultiplayer;
    Ref<GameObject> driver;
    Ref<GameObject> ExhaustFlameHolder;
    /// The moving wing, if there is one.
    Ref<BaseElaron> Elaron;

    /// Whether this model has pop-up headlamps, which cannot flash.
    bool mainLightsWithAnimation = false;
    Ref<GameObject> rightLightObject, leftLightObject;
    /// Degrees about the lids' x axes when they are up.
    float lightLidAngle = -40;

    Color dayProjectorColor = Color::Hex(0x4B4B4B);
    Color nightProjectorColor = kWhite;
    Color nightProjectorMiamiRomeNoRainColor = Color::Hex(0xA0A0A0);

private:
    Materials PaintMaterials() const;
    void ShowBeams(int lightsState);
    Routine MoveLids(int lightsState);

    CarWaypoints carWaypoints;
    Ref<RealTimeReflection> realTimeReflection;
    Ref<GameObject> cameraWatchPoint;
    Materials reflectionMaterials;
    std::optional<std::string_view> lastDirtTextureName;
    float angleOfLightsObjects = 0, zOffset = 0;
};

} // namespace fc
