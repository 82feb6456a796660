#pragma once

#include <cstddef>

namespace fc::FreedMemory {

/// The allocator keeps what the program frees for reuse and gives little of it back, so resident memory would stay at
/// the height of a load. These hand the free pages back to the system: after a scene change, and after frames that let
/// go of much (assets whose CPU copies go once uploaded say how much).
void Note(std::size_t bytes);
/// Hands back what is free if the notes since last time add up to much; cheap otherwise.
void ReturnIfMuch();
void ReturnNow();

} // namespace fc::FreedMemory
