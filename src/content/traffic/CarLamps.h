#pragma once

namespace fc {
class RoadVehicle;
}

namespace fc::content::cars {
struct Body;
}

namespace fc::content::traffic {

class VehicleBuild;

/// The switched lamps of a traffic car, lit over the lenses of its body.
void AddCarLamps(VehicleBuild& build, const cars::Body& body, RoadVehicle& car);

} // namespace fc::content::traffic
