/*
 * Finds the ground figures for a material by comparing addresses, so an equal copy of a material
 * is not recognised.
 */
#include "game/vehicle/physics/chassis/PhysicMaterials.h"

namespace fc {

std::optional<GroundFigures> PhysicMaterials::FiguresOf(const PhysicMaterial* material) const {
    // The null test comes first, or no material would match a kind left unset.
    if (!material || material == track.get())
        return GroundFigures{trackGrip, trackRollingFriction, trackStaticFriction};
    if (material == grass.get())
        return GroundFigures{grassGrip, grassRollingFriction, grassStaticFriction};
    if (material == sand.get())
        return GroundFigures{sandGrip, sandRollingFriction, sandStaticFriction};
    if (material == offRoad.get())
        return GroundFigures{offRoadGrip, offRoadRollingFriction, offRoadStaticFriction};
    // Wheel::RoadForce then keeps its previous figures.
    return std::nullopt;
}

} // namespace fc
