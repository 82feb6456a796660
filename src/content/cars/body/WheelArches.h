#pragma once

#include "content/cars/body/BodyShape.h"

namespace fc::content::cars {

/// Points (z, y) over a wheel from the front sill to the rear sill, `margin` metres outside the opening.
std::vector<Vec2> ArchOutline(const BodyShape& shape, float axle, float margin);

/// Cuts both openings into the right half of a shell, and adds their flares, their wells and the floor between them.
void CutWheelArches(Surface& shell, const BodyShape& shape);

} // namespace fc::content::cars
