#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>

namespace fc::content::people {

/// How fast the walking animation goes, in metres a second, for its "Speed" parameter (0.5 walks, 1 hurries).
float WalkingSpeed(float speedParameter);

/// The state machine that every pedestrian shares: walking and turning on the spot ("Speed", "Angle"), waving for a
/// cab ("WaveHandTrue", "WaveHandFalse"), getting in and out on either side ("GetInVehicleL" ... "GetOutVehicleR",
/// which it clears itself), sitting, falling ("Fall") and getting up, with the clients' animation events.
std::shared_ptr<const AnimatorController> PeopleController();

} // namespace fc::content::people
