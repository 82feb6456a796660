/*
 * Chooses the window's camera, converts between world and viewport, and collects requests for
 * extra drawing. The conversions and AnySees work from the camera's current fields, with the
 * aspect handed in or taken from the screen. Requests wait in one global list, at most one per
 * camera, until TakeRequests empties it.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/Bounds.h"
#include "engine/render/pipeline/View.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

#include <utility>

namespace fc {
namespace {

struct Requests {
    std::vector<Camera::Request> list;
};

/// Each camera has one request, so they do not pile up in a game that is not being drawn.
Camera::Request& RequestOf(Camera& camera) {
    auto& list = Global<Requests>().list;
    // Drops requests whose camera has since been destroyed. The reference returned below is good
    // only until the list changes again.
    std::erase_if(list, [](const Camera::Request& request) { return !request.camera; });
    for (Camera::Request& request : list)
        if (request.camera == &camera)
            return request;
    return list.emplace_back(Camera::Request{camera, {}, 0});
}

} // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    // On equal depth the camera later in the list wins.
    for (Camera* camera : All())
        if (!camera->targetTexture && (!best || camera->depth >= best->depth))
            best = camera;
    return best;
}

bool Camera::AnySees(const Bounds& worldBounds, int layer) {
    if (worldBounds.Empty())
        return false;
    for (const Camera* camera : All()) {
        if (!InMask(camera->cullingMask, layer))
            continue;
        View view = View::Of(*camera, Screen::Width(), Screen::Height());
        // The layer's limit can only bring the far clip nearer: 120 against 300 gives 120, and 0
        // leaves 300.
        if (const float limit = camera->layerCullDistances[static_cast<std::size_t>(layer)]; limit > 0)
            view.farClip = std::min(view.farClip, limit);
        if (Frustum(view.ViewProjection()).Touches(worldBounds))
            return true;
    }
    return false;
}

float Camera::FieldOfViewAt(float aspect) const {
    if (aspect <= 0 || aspect >= narrowestAspect)
        return fieldOfView;
    // Keeps the horizontal half-width constant by scaling the tangent, not the angle: 60° with a
    // narrowest aspect of 1.6, seen at 0.8, doubles the tangent from 0.577 to 1.155 and gives
    // about 98°.
    return 2 * std::atan(std::tan(fieldOfView * kDegToRad / 2) * narrowestAspect / aspect) * kRadToDeg;
}

Vec3 Camera::ViewportToWorld(Vec3 viewport, float aspect) const {
    const float halfHeight =
        orthographicSize > 0 ? orthographicSize : viewport.z * std::tan(FieldOfViewAt(aspect) * kDegToRad / 2);
    // Maps 0..1 to -1..1 and takes the lens shift back out: with a shift of 0.3, x = 0.65 gives 0,
    // straight ahead.
    const Vec2 offCentre = (Vec2{viewport} * 2.0f - 1.0f - lensShift) * Vec2{halfHeight * aspect, halfHeight};
    return Owner().Position() + Owner().TransformDirection({offCentre, viewport.z});
}

Vec3 Camera::WorldToViewport(Vec3 point, float aspect) const {
    const Vec4 seen = ViewMatrix() * Vec4{point, 1};
    const Vec4 clip =
        ProjectionMatrix(FieldOfViewAt(aspect), orthographicSize, aspect, nearClip, farClip, lensShift) * seen;
    // In perspective, w is the distance in front of the camera. A point level with the camera has
    // w = 0 and is put at the middle instead of being divided by zero.
    const Vec2 centred = clip.w == 0 ? Vec2{0} : Vec2{clip} / clip.w;
    return {centred * 0.5f + 0.5f, seen.z};
}

Mat4 Camera::ViewMatrix() const {
    // Built from position and rotation only, so the object's scale does not distort the view.
    return glm::inverse(ComposeMatrix(Owner().Position(), Owner().Rotation()));
}

Mat4 Camera::ProjectionMatrix(float fieldOfView, float orthographicSize, float aspect, float nearMetres,
                              float farMetres, Vec2 lensShift) {
    // The shift is added after the perspective divide, so it moves the picture without turning anything in it.
    const Mat4 shift = glm::translate(Mat4{1}, Vec3{lensShift, 0});
    // The translation adds the shift times w, and the divide takes the w out again, so near and
    // far points move alike.
    if (orthographicSize <= 0)
        return shift * glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearMetres, farMetres);
    const float halfWidth = orthographicSize * aspect;
    return shift * glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearMetres, farMetres);
}

void Camera::RenderOnce() {
    RequestOf(*this).faceMask = 0;
}

void Camera::RenderToCubeMap(const std::shared_ptr<CubeMap>& cubeMap, int faceMask) {
    // A mask of 0 in a request stands for the target texture, so it must not be stored here.
    if (faceMask == 0)
        return;
    Request& request = RequestOf(*this);
    request.cubeMap = cubeMap;
    // Several calls before the next frame add up: masks 1 and 2 give 3. The cube map is the one
    // from the latest call.
    request.faceMask |= faceMask;
}

std::vector<Camera::Request> Camera::TakeRequests() {
    return std::exchange(Global<Requests>().list, {});
}

} // namespace fc
