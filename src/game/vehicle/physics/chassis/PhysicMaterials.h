#pragma once

#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace fc {

/// What a kind of ground does to a tyre.
struct GroundFigures {
    float grip = 1;
    float rollingFriction = 0.005f;
    float staticFriction = 1;
};

/// The kinds of ground that a car tells apart, by the material of the collider under a wheel.
class PhysicMaterials final : public Component {
public:
    /// No material counts as `track`. Nothing for a material that is none of the four.
    std::optional<GroundFigures> FiguresOf(const PhysicMaterial* material) const;

    std::shared_ptr<PhysicMaterial> track;
    float trackGrip = 1, trackRollingFriction = 0.018f, trackStaticFriction = 1;
    std::shared_ptr<PhysicMaterial> grass;
    float grassGrip = 0.6f, grassRollingFriction = 0.05f, grassStaticFriction = 0.6f;
    std::shared_ptr<PhysicMaterial> sand;
    float sandGrip = 0.6f, sandRollingFriction = 0.15f, sandStaticFriction = 0.8f;
    std::shared_ptr<PhysicMaterial> offRoad;
    float offRoadGrip = 0.6f, offRoadRollingFriction = 0.05f, offRoadStaticFriction = 0.9f;
};

} // namespace fc
