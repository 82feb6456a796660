#pragma once

#include "engine/render/Listed.h"
#include "engine/scene/Layers.h"

#include <memory>

namespace fc {

class Material;

/// A headlight beam along its object's z axis: a wide, flat spot light that carries far over the road.
/// One between a car's two lamps, pitched a few degrees down, is enough.
class Projector : public Listed<Projector> {
public:
    Projector();

    /// Its "_Color" is the colour of the beam. Each projector starts with a material of its own.
    std::shared_ptr<Material> material;
    float intensity = 1;
    float range = 35;
    float fieldOfView = 70; ///< The whole cone, in degrees.
    LayerMask cullingMask = kAllLayers;
};

} // namespace fc
