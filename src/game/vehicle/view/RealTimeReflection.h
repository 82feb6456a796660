#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace fc {

class Camera;
class CubeMap;
class Material;

/// Keeps a car's paint and glass reflecting what is really round it.
class RealTimeReflection : public Component {
public:
    void Initialize(std::vector<std::shared_ptr<Material>> materials, GameObject& cameraParent);
    /// Call once a frame, after everything has moved.
    void UpdateCubeMap();
    /// One bit for each face.
    void UpdateCubemap(int faceMask);

    void OnDisable() override;

    int cubemapSize = 128;
    bool oneFacePerFrame = true;

private:
    Ref<Camera> cam;
    std::shared_ptr<CubeMap> rtex;
    std::vector<std::shared_ptr<Material>> mat;
};

} // namespace fc
