#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fc {
class GameObject;
class LightMap;
class Material;
} // namespace fc

namespace fc::content {
struct CityPlan;
}

namespace fc::content::lighting {

/// What the rest of a city lends its lighting besides the streets.
struct CityLightSources {
    /// Each adds what stands still to an hour's light map: buildings, landmarks.
    std::vector<std::function<void(LightMap&)>> shadows;
    /// Materials whose glow lights up at night: lit windows, neon, signs.
    std::vector<std::shared_ptr<Material>> glowing;
};

/// The city's lighting scenarios, one for each hour, and the shared materials that the hour retunes, on the level's
/// object. Call it after the streets: its light maps take the lamps' pools and the trees' shade.
void BuildCityLighting(const CityPlan& plan, GameObject& level, const CityLightSources& sources = {});

} // namespace fc::content::lighting
