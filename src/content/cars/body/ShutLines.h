#pragma once

#include "content/cars/body/BodyShape.h"
#include "content/cars/body/CabinLayout.h"

namespace fc::content::cars {

/// Draws the gaps round the bonnet, the boot and the doors, and adds the door handles.
void DrawShutLines(Surface& shell, const BodyShape& shape, const CabinLayout& layout);

/// Cuts a door, with its window and all that is fixed to it, out of the right half of a shell.
Surface TakeDoor(Surface& shell, const BodyShape& shape, CabinLayout::Door door);

/// On the right side.
Vec3 DoorHandle(const Surface& shell, const BodyShape& shape, CabinLayout::Door door);

} // namespace fc::content::cars
