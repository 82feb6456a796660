#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {
struct CityPlan;
}

namespace fc::content::streets {

/// Benches, bins, hydrants and news boxes at the furniture spots: the Medium set.
void BuildFurniture(const CityPlan& plan, GameObject& parent);
/// Bollards at the crossings and parking meters along the kerbs: the High set.
void BuildStreetDetails(const CityPlan& plan, GameObject& parent);

} // namespace fc::content::streets
