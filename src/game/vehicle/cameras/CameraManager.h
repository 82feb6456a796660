#pragma once

#include "engine/core/Enum.h"
#include "game/vehicle/cameras/GenericCameraScript.h"

#include <array>
#include <vector>

namespace fc {

/// The camera slots. A car's camera holders are named after them.
FC_ENUM(GameplayCameras, MainCamera, InteriorCamera, OnHoodCamera);

/// Owns the three gameplay cameras and shows one of them. After the car's late update, call `UpdateCamera`,
/// `RotateCamera`, `ZoomCamera` and `ResetCameraPosition`, in that order.
class CameraManager final : public Component {
public:
    /// A camera for which the car has no holder is left without a parent.
    void InitializeCameraManager(const std::vector<Ref<GameObject>>& allCamerapositions, GameObject* followPoint,
                                 GameObject* watchPoint, int defaultCamera, GameObject* listenerHolder,
                                 const CameraProperties& camProperties, bool autoRotateCamera);
    /// Destroys this component too.
    void DestroyAllCameras();

    /// With the car's speed in km/h; `drive` is false while it is in reverse.
    void UpdateCamera(int velocity, bool drive);
    void RotateCamera(Vec2 input) { GetActiveCameraScript().RotateCamera(input); }
    void ZoomCamera(float input) { GetActiveCameraScript().ZoomCamera(input); }
    void ResetCameraPosition(bool doubleTap, bool drive) {
        GetActiveCameraScript().ResetCameraPosition(doubleTap, drive);
    }

    void NextCamera() { SwitchCamera((currentCamera + 1) % kMaxCameras); }
    void SwitchCamera(int newCamera);
    int GetCameraNumber() const { return currentCamera; }
    bool IsInteriorCamera() const { return currentCamera == ToInt(GameplayCameras::InteriorCamera); }
    GenericCameraScript& GetActiveCameraScript() const { return *allCameras.at(currentCamera); }
    Camera& GetActiveCamera() const { return *GetActiveCameraScript().myCamera; }
    GameObject& GetActiveCameraTransform() const;

    void ChangeTarget(GameObject* target) { GetActiveCameraScript().SetTarget(target); }
    void SetCameraAtStart(float angle) { GetActiveCameraScript().SetCameraAtStart(angle); }
    void SetCameraPosition() { GetActiveCameraScript().SetCameraPosition(); }
    void SetQuality(QualityLevel quality, GameCities city, bool raining);

private:
    static constexpr int kMaxCameras = 3;

    std::array<Ref<GenericCameraScript>, kMaxCameras> allCameras;
    int currentCamera = 0;
};

} // namespace fc
