/*
 * Switches the optional lamps and turns speed into a 0..1 deployment for the wings.
 */
#include "game/vehicle/physics/aero/BaseElaron.h"

#include "engine/core/Curve.h"
#include "engine/scene/GameObject.h"

namespace fc {

void BaseElaron::UpdateBrakeLights(bool active) {
    if (BrakeLightsHolder)
        BrakeLightsHolder->SetActive(active);
}

float BaseElaron::Deployment(float speed, float fromSpeed, float fullSpeed, const Curve& curve) {
    if (speed < fromSpeed)
        return 0;
    // From 100 to 200, a speed of 150 samples the curve at 0.5.
    return speed >= fullSpeed ? 1 : curve.Evaluate(InverseLerp(fromSpeed, fullSpeed, speed));
}

} // namespace fc
