#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace fc {

class Camera;
class RenderTexture;
struct CameraGarageProperties;

/// A rig that draws the showroom car into a texture, from its resting garage view.
class RenderCarCamera final : public Component {
public:
    /// Moved onto the orbit; its parent is moved to the orbit's centre.
    Ref<GameObject> rotateAroundTransform;
    /// Below it, the carrier of the camera.
    Ref<GameObject> zoomTransform;
    Ref<Camera> camera;

    void Setup(const CameraGarageProperties& cameraValue, std::shared_ptr<RenderTexture> renderTexture);
};

} // namespace fc
