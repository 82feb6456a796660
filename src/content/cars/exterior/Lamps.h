#pragma once

#include "content/cars/body/Body.h"

namespace fc {
class CarExteriorGraphics;
}

namespace fc::content::cars {

/// The colours of lit lamps, which traffic shares.
inline constexpr Color kHeadlampLight = Color::Hex(0xFFF4DC), kRunningLight = Color::Hex(0xE6F0FF);
inline constexpr Color kTailLight = Color::Hex(0xFF1A12), kBlinkerLight = Color::Hex(0xFF8A10);

/// The faces of one kind of lens.
Surface Lenses(const Surface& shell, Finish finish);
/// The middle of those lenses that lie at the front (end 1) or the rear (end -1); nothing if there are none.
std::optional<Vec3> LampCentre(const Surface& lenses, float end);

/// Adds the lit state of every lamp, switched off, with its halos and beams. `headlamps` are the right-hand lenses.
void AddLamps(const Body& body, const Surface& headlamps, CarExteriorGraphics& view);

} // namespace fc::content::cars
