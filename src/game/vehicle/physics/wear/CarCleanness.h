#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fc {

/// The car's dirt, which grows by one for each kilometre that it moves. Despite the name, 0 is clean.
class CarCleanness final : public Component {
public:
    /// `cleannessPercentage` is the dirt so far, as a fraction of `capacity`.
    void Initialize(float cleannessPercentage, float capacity);
    /// Once a frame.
    void UpdateCarCleanness();
    /// 0 (clean) to 1.
    float GetCleanness() const { return maxCleanness > 0 ? currentCleanness / maxCleanness : 0; }
    void Wash() { currentCleanness = 0; }

private:
    float maxCleanness = 0, currentCleanness = 0;
    Vec3 oldPoz;
};

} // namespace fc
