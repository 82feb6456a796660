#include "game/traffic/RaycastWheelSimple.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

/// A little more than the radius, so that a wheel resting on the road finds it.
constexpr float kReachMetres = 0.02f;
/// A hard knock below a tenth of the radius is met three times as hard.
constexpr float kHardCompression = 1.1f;
constexpr float kAirborneGravities = 8;

} // namespace

void RaycastWheelSimple::OnCreate() {
    if (!graphic && Owner().ChildCount() > 0)
        graphic = &Owner().Child(0);
    rbParent = Owner().GetComponentInParent<Rigidbody>();
    myTransform = rbParent ? &rbParent->Owner() : &Owner().Root();
    roadLayer = MaskOf(GameLayers::roadLayer);
    extendedRadius = radius + kReachMetres;
}

void RaycastWheelSimple::GetGround(float currentAngle, float oldSteer) {
    if (!rbParent || !graphic)
        return;
    const Vec3 centre = graphic->Position();
    const std::optional<RaycastHit> hit = Physics::Raycast(centre, -kUp, extendedRadius, roadLayer);
    grounded = hit.has_value();
    if (grounded) {
        suspensionLength = centre.y - hit->point.y;
        float push = 1;
        if (suspensionLength < radius) {
            compression = (radius - suspensionLength) / radius + 1;
            push = compression > kHardCompression ? compression * 3 : compression;
        }
        rbParent->AddForceAtPosition(myTransform->Up() * spring * push, hit->point);
    } else {
        rbParent->AddForce(-kUp * kAirborneGravities * rbParent->Mass());
    }
    graphic->SetLocalEulerAngles({currentAngle, steering ? oldSteer : 0, 0});
}

} // namespace fc
