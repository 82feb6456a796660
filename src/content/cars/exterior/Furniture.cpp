/*
 * Draws a simplified cabin into the caller's mesh: seats, a dashboard with its wheel, and a
 * driver. Positions come from the cabin layout, with x to the right and z forward. Code that moves
 * the mesh's frame does so inside a scope, so later parts start from the caller's frame again.
 * AddDriver sets only colours, so its other brush settings are those left by whatever was drawn
 * before.
 */
#include "content/cars/exterior/Furniture.h"

#include "content/cars/CarMaterials.h"

namespace fc::content::cars {
namespace {

constexpr float kReclineDegrees = -14;

// The transforms add up: the cushion is placed from the hip, then the frame moves back and tilts,
// so the backrest and headrests lean rearwards together.
void AddSeat(MeshBuilder& mesh, Vec3 hip, float width, std::initializer_list<float> headrests) {
    const auto scope = mesh.Scoped();
    mesh.Translate(hip).Box({0, -0.13f, 0.14f}, {width, 0.12f, 0.5f});
    mesh.Translate({0, -0.1f, -0.14f}).Rotate({kReclineDegrees, 0, 0});
    mesh.BevelledBox({0, 0.28f, 0}, {width, 0.58f, 0.13f}, 0.05f);
    for (const float x : headrests)
        mesh.BevelledBox({x, 0.64f, 0.01f}, {0.22f, 0.15f, 0.09f}, 0.035f);
}

} // namespace

void AddSeats(MeshBuilder& mesh, const Body& body) {
    const CabinLayout& layout = body.layout;
    Use(mesh, Finish::Lining).SetColor(body.shape.design.upholstery);
    // A low car's seats sink into the floor rather than through it.
    const auto raised = [&](Vec3 hip) { return Vec3{hip.x, std::max(hip.y, layout.floorHeight + 0.16f), hip.z}; };
    for (const float side : {-1.0f, 1.0f})
        AddSeat(mesh, raised(layout.frontSeat) * Vec3{side, 1, 1}, 0.48f, {0});
    if (layout.doors.size() > 1) {
        // The 6 cm drop comes before the clamp, so the bench also respects the floor. With hip.x
        // at 0.35 it is 1.12 m wide, with headrests at ±0.35.
        const Vec3 hip = raised(layout.passengerSeat - kUp * 0.06f);
        AddSeat(mesh, {0, hip.y, hip.z}, 2 * hip.x + 0.42f, {-hip.x, hip.x});
    }
}

void AddSimpleDashboard(MeshBuilder& mesh, const Body& body) {
    const CabinLayout& layout = body.layout;
    Dip(mesh, Finish::Lining);
    mesh.BevelledBox({layout.eye.x, layout.eye.y - 0.25f, layout.dashboard + 0.1f}, {0.42f, 0.14f, 0.24f}, 0.05f);
    const auto scope = mesh.Scoped();
    mesh.Translate(layout.steeringWheel).Rotate({-70, 0, 0});
    mesh.Torus({}, 0.175f, 0.018f, 12, 3).Box({}, {0.34f, 0.04f, 0.08f});
}

void AddDriver(MeshBuilder& mesh, const CabinLayout& layout) {
    const Vec3 head = layout.eye + Vec3{0, -0.01f, -0.04f}, chest = head + Vec3{0, -0.36f, 0};
    mesh.SetColor(kDriverSkin).Ellipsoid(head, {0.082f, 0.11f, 0.095f}, 8);
    mesh.SetColor(Color::Hex(0x33302E)).Ellipsoid(head + Vec3{0, 0.055f, -0.005f}, {0.092f, 0.065f, 0.11f}, 8);
    mesh.Box(head + Vec3{0, 0.05f, 0.115f}, {0.13f, 0.012f, 0.08f});
    mesh.SetColor(kDriverJacket).BevelledBox(chest, {0.4f, 0.5f, 0.22f}, 0.08f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 shoulder = chest + Vec3{0.19f * side, 0.17f, 0};
        const Vec3 hand = layout.steeringWheel + Vec3{0.16f * side, 0.07f, 0};
        // The elbow hangs 11 cm below and 4 cm outside the line from shoulder to hand, which bends
        // the arm.
        const Vec3 elbow = Lerp(shoulder, hand, 0.45f) + Vec3{0.04f * side, -0.11f, 0};
        mesh.SetColor(kDriverJacket).Tube({shoulder, elbow, hand}, 0.055f, 0.036f, 5);
        mesh.SetColor(kDriverSkin).Sphere(hand, 0.045f, 5);
    }
}

} // namespace fc::content::cars
