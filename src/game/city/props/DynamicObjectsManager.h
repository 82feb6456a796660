#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace fc {

class DynamicObject;
class Routine;

/// Puts knocked-over props back where they stood, but only where nobody sees it happen: far from the camera or
/// behind a building. The level calls `UpdateObjects` every frame; a check walks the list one prop a frame.
class DynamicObjectsManager final : public Component {
public:
    static constexpr float kCheckSeconds = 5;
    /// Farther than this from the camera a prop is out of sight.
    static constexpr float kOutOfSightMetres = 50;

    /// It judges from this camera, the one active when the level is built, whichever the player looks through later.
    DynamicObjectsManager& Initialize(GameObject& cameraTransform);
    void UpdateObjects();
    /// A prop is listed once for each hit.
    void AddObject(DynamicObject& object);
    std::size_t ListedCount() const { return dynamicObjectsList.size(); }
    const GameObject* CameraTransform() const { return cameraTransform.Get(); }

private:
    Routine CheckObjects();
    bool CanBeSeen(const DynamicObject& object) const;

    std::vector<Ref<DynamicObject>> dynamicObjectsList;
    Ref<GameObject> cameraTransform;
    LayerMask blockLayer = 0;
    float elapsedTime = 0;
    bool checkRunning = false;
};

} // namespace fc
