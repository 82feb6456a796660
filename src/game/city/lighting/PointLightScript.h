#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace fc {

class Halo;
class Light;

/// A street lamp or another fitting whose light comes and goes with the hour.
class PointLightScript : public Component {
public:
    /// The real-time lights go with `on`, the glow round the lamp with `remainHalo`.
    void SwitchLights(bool on, bool remainHalo);

    /// Each carries a Light that the lamp shines with.
    std::vector<Ref<GameObject>> carLight;
    std::vector<Ref<Halo>> halo;
    /// What the light maps were made from; never lit while playing.
    Ref<Light> bakedLight;
};

} // namespace fc
