/*
 * Keeps vectors and rotations that hold NaN or infinity from being read out of a state; other
 * values pass.
 */
#include "services/rooms/NetworkView.h"

namespace fc::services {

bool StateReader::IsFiniteValue(const StateValue& value) {
    if (const auto* vector = std::get_if<Vec3>(&value))
        return IsFinite(*vector);
    const auto* rotation = std::get_if<Quat>(&value);
    return !rotation || std::isfinite(glm::length(*rotation));
}

} // namespace fc::services
