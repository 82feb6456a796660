/*
 * Describes one look at the scene and tests shapes against its limits. View::Of copies a camera's
 * settings, while CubeFace, Mirrored and Backdrop copy a finished View and change only what
 * differs, leaving the source as it was. Projection builds its matrix from the stored lens values
 * at each call, and a Frustum is cut from such a matrix joined with the view's.
 */
#include "engine/render/pipeline/View.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace fc {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // A point is inside while -w <= x, y, z <= w, so the last row plus or minus another one
        // gives a plane that is positive inside. Dividing by the normal's length turns its results
        // into metres, which the radius test needs.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes[i] = plane / Length(Vec3{plane});
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec3 centre = bounds.Centre(), extents = bounds.Extents();
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // The last term is how far the box reaches along the plane's normal from its centre.
        return Dot(Vec3{plane}, centre) + plane.w + Dot(glm::abs(Vec3{plane}), extents) >= 0;
    });
}

bool Frustum::Touches(Vec3 centre, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return Dot(Vec3{plane}, centre) + plane.w + radius >= 0; });
}

View View::Of(const Camera& camera, int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return {.toView = camera.ViewMatrix(),
            .eye = camera.Owner().Position(),
            .width = width,
            .height = height,
            .aspect = aspect,
            .fieldOfView = camera.FieldOfViewAt(aspect),
            .orthographicSize = camera.orthographicSize,
            .nearClip = camera.nearClip,
            .farClip = camera.farClip,
            .lensShift = camera.lensShift,
            .cullingMask = camera.cullingMask,
            .layerCullDistances = camera.layerCullDistances,
            .background = camera.background};
}

View View::CubeFace(const View& around, int face, int size) {
    constexpr Vec3 kFaceEulerAngles[] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
    View view = around;
    view.toView = glm::inverse(ComposeMatrix(around.eye, Euler(kFaceEulerAngles[face])));
    view.width = view.height = size;
    view.aspect = 1;
    view.fieldOfView = 90;
    view.lensShift = {0, 0};
    view.topRowFirst = view.rough = true;
    return view;
}

View View::Mirrored(Vec3 point, Vec3 normal, float farMetres, float resolution) const {
    // Reflects p to p - 2(p·n)n + 2(point·n)n, so the normal must have unit length. Over a floor
    // at height 1, an eye at height 3 lands at -1.
    Mat4 mirror{Mat3{1} - 2.0f * glm::outerProduct(normal, normal)};
    mirror[3] = {2 * Dot(point, normal) * normal, 1};
    View view = *this;
    view.toView = toView * mirror;
    view.eye = mirror * Vec4{eye, 1};
    view.width = std::max(1, RoundToInt(static_cast<float>(width) * resolution));
    view.height = std::max(1, RoundToInt(static_cast<float>(height) * resolution));
    view.farClip = std::min(farClip, farMetres);
    view.mirrored = view.rough = true;
    return view;
}

View View::Backdrop() const {
    View view = *this;
    // Starts a little before the far clip so that both views overlap: a far clip of 300 gives 270
    // to 6000.
    view.nearClip = 0.9f * farClip;
    view.farClip = std::max(kBackdropFarMetres, 2 * farClip);
    view.backdrop = true;
    return view;
}

Mat4 View::Projection() const {
    const Mat4 projection =
        Camera::ProjectionMatrix(fieldOfView, orthographicSize, aspect, nearClip, farClip, lensShift);
    // The flip also turns the winding of triangles, which Reversed takes into account.
    return topRowFirst ? glm::scale(Mat4{1}, {1, -1, 1}) * projection : projection;
}

float View::PixelsPerMetre(float distance) const {
    // At 90 degrees and 10 metres, half the height is 10 metres, so 1000 pixels give 50 a metre.
    // The lower limit keeps distance 0 from dividing by zero.
    const float halfHeight = orthographicSize > 0 ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    return static_cast<float>(height) / 2 / std::max(halfHeight, 1e-4f);
}

} // namespace fc
