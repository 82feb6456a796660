#include "game/vehicle/view/RealTimeReflection.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace fc {
namespace {

constexpr int kAllFaces = 63;
/// The faces drawn in turn. The downward one, which shows only road, is left as it was first drawn.
constexpr std::array kFaceRota{0, 1, 2, 4, 16, 32};

} // namespace

void RealTimeReflection::Initialize(std::vector<std::shared_ptr<Material>> materials, GameObject& cameraParent) {
    mat = std::move(materials);
    // A fresh map is handed to the materials, which may have been given a fixed one since the last time.
    rtex = nullptr;
    if (!cam) {
        if (GameObject* rig = Instantiate("Cameras/ReflectionCamera", &cameraParent)) {
            cam = rig->Require<Camera>();
            cam->SetEnabled(false);
        }
    }
    UpdateCubemap(kAllFaces);
}

void RealTimeReflection::UpdateCubeMap() {
    UpdateCubemap(oneFacePerFrame ? kFaceRota[Time::FrameCount() % kFaceRota.size()] : kAllFaces);
}

void RealTimeReflection::UpdateCubemap(int faceMask) {
    if (!cam)
        return;
    if (!rtex) {
        rtex = std::make_shared<CubeMap>(cubemapSize);
        for (const auto& material : mat)
            material->SetTexture(property::kReflectionMap, rtex);
    }
    if (faceMask != 0)
        cam->RenderToCubeMap(rtex, faceMask);
}

void RealTimeReflection::OnDisable() {
    for (const auto& material : mat)
        if (material->GetTexture(property::kReflectionMap) == rtex)
            material->SetTexture(property::kReflectionMap, nullptr);
    rtex = nullptr;
}

} // namespace fc
