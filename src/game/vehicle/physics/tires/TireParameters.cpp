/*
 * Holds the coefficient rows of the tyre families as compile-time constants and hands out
 * read-only access to them. `Find` uses the enum value as an index into one table, so the table
 * and the enum must keep the same order and length. Neither lookup copies anything: both lead to
 * static data that many wheels can share.
 */
#include "game/vehicle/physics/tires/TireParameters.h"

#include <cstddef>

namespace fc {
namespace {

using Lateral = decltype(TireParameters::a);
using Longitudinal = decltype(TireParameters::b);
using Aligning = decltype(TireParameters::c);

// The values are positional. From front to rear only indices 1, 2 and 10 change, and the
// supersport pair differs at the same three.
constexpr Lateral aCompetitionFront{1.5f,   -15,      1600,   2600,  8.7f,   0.014f, -0.24f, 1,
                                    -0.03f, -0.0013f, -0.15f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Lateral aCompetitionRear{1.5f,   -20,      1800,   2600,  8.7f,   0.014f, -0.24f, 1,
                                   -0.03f, -0.0013f, -0.06f, -8.5f, -0.29f, 17.8f,  -2.4f};
// Front and rear differ at indices 1, 2, 4 and 5, again as in the supersport pair.
constexpr Longitudinal bCompetitionFront{1.5f, -10, 3000, 23.3f, 390, 0.05f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
constexpr Longitudinal bCompetitionRear{1.5f, -12, 2700, 23.3f, 370, 0.1f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
// Here only indices 1, 3 and 4 separate front from rear.
constexpr Aligning cCompetitionFront{2.2f,  -3.9f,  -3.9f,  -1.26f,   -8.2f,  0.025f, 0,       0.044f, -0.58f,
                                     0.18f, 0.043f, 0.048f, -0.0035f, -0.18f, 0.14f,  -1.029f, 0.27f,  -1.1f};
constexpr Aligning cCompetitionRear{2.2f,  -4.1f,  -3.9f,  -1.36f,   -8.1f,  0.025f, 0,       0.044f, -0.58f,
                                    0.18f, 0.043f, 0.048f, -0.0035f, -0.18f, 0.14f,  -1.029f, 0.27f,  -1.1f};
constexpr Lateral aSuperSportFront{1.5f,   -20,      1600,   2600,  8.7f,   0.014f, -0.24f, 1,
                                   -0.03f, -0.0013f, -0.15f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Lateral aSuperSportRear{1.5f,   -27,      1800,   2600,  8.7f,   0.014f, -0.24f, 1,
                                  -0.03f, -0.0013f, -0.06f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Longitudinal bSuperSportFront{1.5f, -40, 1950, 23.3f, 390, 0.05f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
constexpr Longitudinal bSuperSportRear{1.5f, -55, 1700, 23.3f, 370, 0.1f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
// Zeros are spelled out because a list that is too short still compiles and leaves 0 in the
// missing tail; one that is too long does not compile. Both sport axles use this row and the next.
constexpr Lateral aSport{1.4f, 0, 1800, 2600, 8.726f, 0, -0.359f, 1, 0, -0.00611f, -0.0322f, 0, 0, 0, 0};
constexpr Longitudinal bSport{1.65f, 0, 1690, 0, 229, 0, 0, 0, -1, 0, 0};
constexpr Lateral aTouring{1.55f,  -27,      1750,   1900,  7.2f,   0.014f, -0.24f, 1,
                           -0.03f, -0.0013f, -0.15f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Longitudinal bTouring{1.65f, -55, 1800, 23.3f, 410, 0.075f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
constexpr Lateral aOffRoad{1.4f,   0,        1800,   2600,  8.7f,   0.014f, -0.24f, 1,
                           -0.03f, -0.0013f, -0.06f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Longitudinal bOffRoad{1.5f, 0, 1700, 23.3f, 370, 0.1f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
constexpr Lateral aTruck{1.4f,   0,        2000,   2600,  8.7f,   0.014f, -0.24f, 1,
                         -0.03f, -0.0013f, -0.06f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Longitudinal bTruck{1.5f, 0, 2300, 23.3f, 370, 0.1f, 0, 0.055f, -0.024f, 0.014f, 0.26f};

// Equal to the supersport front row except at index 1 (-40 for -20) and index 10 (-0.06 for
// -0.15).
constexpr Lateral aStandard{1.5f,   -40,      1600,   2600,  8.7f,   0.014f, -0.24f, 1,
                            -0.03f, -0.0013f, -0.06f, -8.5f, -0.29f, 17.8f,  -2.4f};
constexpr Longitudinal bStandard{1.5f, -80, 1950, 23.3f, 390, 0.05f, 0, 0.055f, -0.024f, 0.014f, 0.26f};
// Retuning the competition front row therefore also changes `Standard()` and every family outside
// the competition pair.
constexpr Aligning cStandard = cCompetitionFront;

// In the order of `Tires`. Only competition tyres have aligning coefficients of their own.
constexpr std::array<TireParameters, 12> kFamilies{{
    {aCompetitionFront, bCompetitionFront, cCompetitionFront},
    {aCompetitionRear, bCompetitionRear, cCompetitionRear},
    {aSuperSportFront, bSuperSportFront, cStandard},
    {aSuperSportRear, bSuperSportRear, cStandard},
    {aSport, bSport, cStandard},
    {aSport, bSport, cStandard},
    {aTouring, bTouring, cStandard},
    {aTouring, bTouring, cStandard},
    {aOffRoad, bOffRoad, cStandard},
    {aOffRoad, bOffRoad, cStandard},
    {aTruck, bTruck, cStandard},
    {aTruck, bTruck, cStandard},
}};

} // namespace

const TireParameters& TireParameters::Standard() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr TireParameters kStandard{aStandard, bStandard, cStandard};
    return kStandard;
}

const TireParameters* TireParameters::Find(Tires family) {
    const auto index = static_cast<std::size_t>(family);
    // The unsigned cast lets one comparison guard both ends: a negative value wraps to a huge
    // index, and 12 is already one past the last entry.
    return index < kFamilies.size() ? &kFamilies[index] : nullptr;
}

} // namespace fc
