#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {
struct CityPlan;
}

namespace fc::content::lighting {

/// The city's lighting scenarios, one for each hour, and the shared materials that the hour retunes, on the level's
/// object. Call it last: its light maps take the shadows of everything that stands in the scene by then.
void BuildCityLighting(const CityPlan& plan, GameObject& level);

} // namespace fc::content::lighting
