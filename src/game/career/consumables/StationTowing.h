#pragma once

#include <span>

namespace fc {

class Car;
class ServiceStation;

/// Puts the car, held, in the bay of the nearest of the stations (the first listed of equals), counts that station and
/// every one that was the nearest on the way as served, and reroutes from there. Nothing when there is none.
void TowToClosestStation(Car& car, std::span<ServiceStation* const> stations);

} // namespace fc
