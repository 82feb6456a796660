#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/GameEnums.h"
#include "game/garage/CameraPosition.h"
#include "game/vehicle/cameras/CameraOrbiter.h"

#include <memory>
#include <optional>

namespace fc {

class CameraInput;
class CarExteriorGraphics;
class CarLoader;
class Material;

/// The showroom: it shows the car in the garage, orbits the camera round it at the player's touch, moves to close-ups
/// for customisation, previews paint and plates on the model, and switches the scene's sets of objects by quality.
///
/// The scene wires the fields before the first frame. One loads at a time: a request during a load is dropped.
class GarageManager final : public Component {
public:
    enum class LoadType { Car, Wheel };

    GarageManager();
    ~GarageManager() override;

    /// The showroom of the loaded garage scene; null elsewhere.
    static GarageManager* Instance();

    // Scene wiring

    Ref<GameObject> carHolder;
    /// What the camera looks at.
    Ref<GameObject> lookAtPointTransform;
    /// The arm: its parent is moved onto the pivot, and its local position is the orbit offset.
    Ref<GameObject> rotateAroundTransform;
    /// Turned every frame to face the pivot.
    Ref<GameObject> zoomTransform;
    /// The camera, with its glow.
    Ref<GameObject> cameraObject;
    Ref<GameObject> lowQualityObjects;
    Ref<GameObject> highQualityObjects;
    /// 0 for none, else 1..4: the camera moves by itself in the default view (up, down, left, right).
    int moveDirection = 0;
    /// Degrees per second of that move.
    float moveSpeed = 50;
    /// The share per second by which the pivot and the orbit ease to their targets.
    float lerpSpeed = 1.5f;

    // For the screens

    bool InstantiateIsRuning() const { return instantiateIsRuning; }
    CarName CurrentCar() const { return currentCar; }
    /// The rim on the model on show.
    WheelName CurrentWheel() const { return currentWheel; }
    CameraPosition CurrentCameraPosition() const { return currentCameraPosition; }
    const CameraGarageProperties& GetGarageCameraProperties() const { return camProperties; }
    /// The model on show; null before the first load, or when the car has no exterior.
    CarExteriorGraphics* ActiveCar() const { return activeCar.Get(); }
    const CameraOrbiter& Orbiter() const { return cameraOrbiter; }

    /// For Car, `currentObj` is a CarName and the model is replaced; for Wheel, a WheelName, and only the rims are.
    void InstantiateObject(int currentObj, LoadType loadType);
    void ActivateGarageCamera();
    void DeactivateGarageCamera();
    void ChangeQualitySettings(QualityLevel quality, bool forceRun);
    /// Chooses what ChangeColor paints: the body's slot `materialIndex`, the rims or the calipers. The choice holds
    /// for a model or rims loaded later.
    void SwitchActiveMaterials(ColorChangingParts activeCategory, int materialIndex);
    void ChangeColor(Color newColor);
    void ChangeNumberPlate(Color newColor, std::string newText);
    /// Shows the roof sign and checkers unless the mode is Uber, and the colours stored for that mode.
    void SetAsUber(GameMode gameMode);
    void MoveCameraInPosition(CameraPosition posEnum);
    /// Where the middle of the picture goes, in halves of the window from its middle: a screen with a panel at one
    /// side frames the car in what is left. The camera eases there.
    void SetViewShift(Vec2 shift) { viewShift = shift; }

    /// Where the pivot slides to in the default and paint views, for an orbit at `baseAngle` degrees: 0 at multiples
    /// of 90, `amplitude` at 45 and 315 on the left, at 135 and 225 on the right.
    static float SlideOffset(float baseAngle, float amplitude);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Load(int currentObj, LoadType loadType);
    Routine ClearParents(LoadType loadType);
    void LoadCar(CarName car);
    void RotateCamera(Vec2 rotate);

    Ref<CarExteriorGraphics> activeCar;
    std::vector<std::shared_ptr<Material>> activeMaterials;
    struct PaintedPart {
        ColorChangingParts part;
        int materialIndex;
    };
    std::optional<PaintedPart> paintedPart;
    WheelName currentWheel{};
    bool instantiateIsRuning = false;
    CarName currentCar = CarName::CrownVicTaxi;
    float lookAtPointCenterOffset = 0;
    Vec3 newPivotPoint{0};
    CameraPosition currentCameraPosition = CameraPosition::Default;
    CameraGarageProperties camProperties;
    Ref<CarLoader> carLoader;
    CameraOrbiter cameraOrbiter;
    std::unique_ptr<CameraInput> cameraInput;
    QualityLevel lastQualityLevel = QualityLevel::Medium;
    Vec2 viewShift{0, 0};
};

} // namespace fc
