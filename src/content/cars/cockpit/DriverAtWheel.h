#pragma once

#include "content/cars/body/CabinLayout.h"

namespace fc {
class CarInteriorGraphics;
}

namespace fc::content::cars {

/// Adds the steering wheel and the driver's arms that hold it.
void AddDriverAtWheel(const CabinLayout& layout, CarInteriorGraphics& view);

} // namespace fc::content::cars
