#pragma once

#include "content/cities/buildings/Facades.h"
#include "content/cities/plan/CityPlan.h"
#include "engine/core/Color.h"

#include <vector>

namespace fc::content::buildings {

enum class Roof : std::uint8_t {
    Flat,    ///< A parapet, with plant and stair huts on it.
    Tiled,   ///< A hipped roof of terracotta tiles under wide eaves.
    Stepped, ///< Art deco: a raised middle bay with a fin.
    Setback, ///< A tower that steps in twice as it rises.
    Crown,   ///< A slab tower with a lit crown.
    Dome,    ///< A church: a drum and a dome over a flat roof.
};

/// One sort of building, as a row of the city's table.
struct BuildingKind {
    Facade facade = Facade::Stucco;
    Facade ground = Facade::Shop;
    /// Some buildings of the kind wear this instead, so that a street is not one facade over and over.
    Facade otherFacade = Facade::Stucco;
    float otherChance = 0;
    int minFloors = 2;
    int maxFloors = 4;
    Roof roof = Roof::Flat;
    std::vector<Color> walls;
    Color trim{1, 1, 1, 1};
    float tankChance = 0;   ///< Water tanks on the roof.
    float awningChance = 0; ///< Over the shop front.
    float billboardChance = 0;
    float neonChance = 0; ///< A glowing band along the cornice.
    float weight = 1;     ///< How often it is picked among its land use's kinds.
};

/// How a land use is cut into lots, and what stands on them.
struct LotRule {
    float depth = 16;    ///< From the front of a lot to its back.
    float minWidth = 10; ///< Along the building line.
    float maxWidth = 18;
    float gap = 0;     ///< Between neighbours.
    float setback = 0; ///< From the building line to the front wall.
    std::vector<BuildingKind> kinds;
};

struct CityStyle {
    float storeyMetres = 3.3f;
    float groundStoreyMetres = 4.4f;
    float roofPitch = 0.42f; ///< Rise over run of tiled roofs.
    /// Painted shop fronts; the rest keep the colour of their walls.
    std::vector<Color> shopFronts;
    /// Which of the shop signs hang in this city.
    std::vector<int> shopSigns;
    Color roof{};   ///< Flat roofs and parapet tops.
    Color ground{}; ///< Yards, courtyards and the floor of open land.
    Color lawn{};
    Color paving{};
    Color water{};
    Color sand{};
    Color far{}; ///< The hills or skyline beyond the map.
    /// Indexed by LandUse; a use without kinds has no lots.
    std::vector<LotRule> rules;

    const LotRule& RuleFor(LandUse use) const { return rules[static_cast<int>(use)]; }
};

const CityStyle& StyleOf(const std::string& cityName);

/// The sea, the rivers and the harbours, below the quays.
constexpr float kSeaLevelMetres = -1.0f;

} // namespace fc::content::buildings
