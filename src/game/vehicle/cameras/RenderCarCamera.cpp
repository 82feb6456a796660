/*
 * Places the rig from the outside in: the centre first, then the offset from it, and the aim last,
 * because the direction to the look-at point depends on both moves.
 */
#include "game/vehicle/cameras/RenderCarCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/cameras/CameraProperties.h"

namespace fc {

void RenderCarCamera::Setup(const CameraGarageProperties& cameraValue, std::shared_ptr<RenderTexture> renderTexture) {
    rotateAroundTransform->Parent()->SetPosition(cameraValue.lookAtPointPosition);
    rotateAroundTransform->SetLocalPosition(cameraValue.cameraIdle.basicValue.ToOffset());
    zoomTransform->LookAt(cameraValue.lookAtPointPosition);
    camera->targetTexture = std::move(renderTexture);
}

} // namespace fc
