#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The body models. The name builds resource paths ("PeopleMaterials/<name>/..."); one that holds "Girl" speaks with
/// the female voice and has hair of its own material.
FC_ENUM(CharacterCategory, EuropeanMan, EuropeanFatMan, EuropeanDressGirl, EuropeanPantsGirl, AsianMan, AsianDressGirl,
        AsianPantsGirl, SuitManVIP, DressGirlVIP, EuropeanManBlack, EuropeanFatManBlack, EuropeanDressGirlBlack,
        EuropeanPantsGirlBlack);

inline bool IsFemale(CharacterCategory category) {
    return EnumName(category).find("Girl") != std::string::npos;
}

} // namespace fc
