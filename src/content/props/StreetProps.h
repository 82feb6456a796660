#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

struct CityPlan;

/// "Props/Toilet", "Props/LampPost", "Props/TrashContainer" and "Props/Barrier": street furniture that a car knocks
/// over, each with its breakable parts and its burst of debris.
void RegisterStreetProps();
/// Stands them beside the furniture spots of the plan, clear of the lamps, trees and benches that the streets put
/// there.
void PlaceStreetProps(const CityPlan& plan, GameObject& parent);

} // namespace fc::content
