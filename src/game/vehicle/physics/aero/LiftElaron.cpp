/*
 * Slides the wing between two local positions by speed alone, covering a fraction of the remaining
 * way in each step.
 */
#include "game/vehicle/physics/aero/LiftElaron.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace fc {

void LiftElaron::UpdateElaron(float velocity, float /*acceleration*/, float /*brake*/) {
    const Vec3 liftVector = localEndPosition - localStartPosition;
    // With the default speeds, 115 km/h and a linear curve aim for the halfway point.
    const Vec3 target = localStartPosition + liftVector * Deployment(velocity, activationSpeedForLift, speedForMaxLift,
                                                                     liftElaronPercentageCurve);
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), target, liftSpeed * kFixedDeltaTime));
}

} // namespace fc
