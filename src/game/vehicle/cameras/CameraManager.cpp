/*
 * Creates one camera rig for each slot, keeps their scripts in an array indexed by slot, and
 * enables one at a time. InitializeCameraManager has to come first, because the later calls use
 * the slots without checking them. Following and quality go to every camera, while the player's
 * input goes to the active one.
 */
#include "game/vehicle/cameras/CameraManager.h"

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/core/input/UserInputManager.h"

namespace fc {
namespace {

/// By slot.
constexpr std::string_view kTemplatePaths[] = {"Cameras/MainCamera", "Cameras/InteriorCamera", "Cameras/FixedCamera"};
constexpr float kStartAngleDegrees = 90;

GameObject* FindHolder(const std::vector<Ref<GameObject>>& holders, GameplayCameras slot) {
    // Empty holders are skipped, and the name must equal the slot's enumerator exactly.
    for (GameObject* holder : holders)
        if (holder && holder->Name() == EnumName(slot))
            return holder;
    return nullptr;
}

} // namespace

void CameraManager::InitializeCameraManager(const std::vector<Ref<GameObject>>& allCamerapositions,
                                            GameObject* followPoint, GameObject* watchPoint, int defaultCamera,
                                            GameObject* listenerHolder, const CameraProperties& camProperties,
                                            bool autoRotateCamera) {
    for (const GameplayCameras slot : EnumValues<GameplayCameras>()) {
        GameObject* rig = Instantiate(kTemplatePaths[ToInt(slot)], FindHolder(allCamerapositions, slot));
        if (!rig)
            ThrowFault("There is no template for the camera " + EnumName(slot));
        GenericCameraScript& camera = rig->Require<GenericCameraScript>();
        camera.InitializeCamera(followPoint, watchPoint, listenerHolder, camProperties, autoRotateCamera);
        allCameras[ToInt(slot)] = camera;
    }
    // Waits until the loop has filled all slots, since switching touches each of them. The start
    // angle then reaches only the camera just chosen.
    SwitchCamera(defaultCamera);
    SetCameraAtStart(kStartAngleDegrees);
}

void CameraManager::DestroyAllCameras() {
    for (GenericCameraScript* camera : allCameras)
        if (camera)
            Destroy(&camera->Owner());
    Destroy(this);
}

void CameraManager::UpdateCamera(int velocity, bool drive) {
    // Hidden cameras follow too, so a switch shows one that has kept up with the car.
    for (const Ref<GenericCameraScript>& camera : allCameras)
        camera->Follow(velocity, drive);
}

void CameraManager::SwitchCamera(int newCamera) {
    currentCamera = newCamera;
    // The slot must be from 0 to 2: with 3, every camera would be disabled and the lookup below
    // would throw.
    for (int slot = 0; slot < kMaxCameras; ++slot)
        allCameras[slot]->EnableCamera(slot == newCamera);
    UserInputManager::SetInputCamera(GetActiveCamera());
}

GameObject& CameraManager::GetActiveCameraTransform() const {
    return GetActiveCamera().Owner();
}

void CameraManager::SetQuality(QualityLevel quality, GameCities city, bool raining) {
    for (const Ref<GenericCameraScript>& camera : allCameras)
        camera->SetCameraQuality(quality, city, raining);
}

} // namespace fc
