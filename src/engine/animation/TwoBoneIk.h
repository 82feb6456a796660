#pragma once

#include "engine/core/Math.h"

namespace fc {

class GameObject;

/// Turns a shoulder and an elbow (or a hip and a knee) so that `tip` reaches the target, or points at it when it is out
/// of reach. The joint bends towards `bendDirection`. Both are in the world. A weight of 0 keeps the present pose.
void SolveTwoBoneIk(GameObject& root, GameObject& joint, const GameObject& tip, Vec3 target, Vec3 bendDirection,
                    float weight = 1);

} // namespace fc
