/*
 * Creates a new projector's material, which needs Material's full definition.
 */
#include "engine/render/lighting/Projector.h"

#include "engine/render/Material.h"

namespace fc {

Projector::Projector() : material(std::make_shared<Material>("Projector")) {}

} // namespace fc
