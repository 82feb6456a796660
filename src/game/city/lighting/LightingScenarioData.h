#pragma once

#include <array>
#include <memory>
#include <vector>

namespace fc {

class LightMap;

/// One light probe: red, green and blue, each 9 second-order spherical-harmonic coefficients (entry channel x 9 + k).
struct SphericalHarmonics {
    std::array<float, 27> coefficients{};
};

/// How a city is lit at one hour. The light maps are top-down and in world space, so no renderer needs a place in
/// them; the first is the one in force.
struct LightingScenarioData {
    std::vector<std::shared_ptr<const LightMap>> lightmaps;
    std::vector<SphericalHarmonics> lightProbes;
    bool hasRealtimeLights = false;
};

struct SceneLightningData {
    std::vector<LightingScenarioData> lightingScenariosData;
};

} // namespace fc
