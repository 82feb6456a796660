#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Turns its directional light with the main camera, so that it comes from over the viewer's shoulder and lights the
/// sides of what he looks at, whichever way he faces.
class OverTheShoulderLight : public Component {
public:
    /// Degrees below the camera's heading at which the light travels, and to the right of it.
    float pitch = 35;
    float yaw = 0;

    void LateUpdate() override;
};

} // namespace fc
