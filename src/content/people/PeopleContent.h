#pragma once

namespace fc::content::people {

/// The pedestrians: their bodies, materials, animation, ragdolls and voices.
void RegisterPeople();

} // namespace fc::content::people
