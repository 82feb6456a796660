#pragma once

#include <string>

namespace fc::content::people {

/// Registers each baked line ("Sounds/People/OnStreet/FemaleCallACab/FemaleCallACab_1", ...). A build that baked no
/// voices registers none, and people stay quiet.
void RegisterPeopleVoices();

/// Speaks every line with espeak-ng and dresses it for the street or the cab; false if one could not be made.
bool BakeVoices(const std::string& folder);

} // namespace fc::content::people
