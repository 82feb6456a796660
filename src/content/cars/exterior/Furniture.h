#pragma once

#include "content/cars/body/Body.h"

namespace fc {
class MeshBuilder;
}

// What is seen of the cabin through the windows.

namespace fc::content::cars {

/// The driver wears the same in the cockpit.
inline constexpr Color kDriverSkin = Color::Hex(0xD29B76), kDriverJacket = Color::Hex(0x2F4D73);

void AddSeats(MeshBuilder& mesh, const Body& body);
void AddSimpleDashboard(MeshBuilder& mesh, const Body& body);
void AddDriver(MeshBuilder& mesh, const CabinLayout& layout);

} // namespace fc::content::cars
