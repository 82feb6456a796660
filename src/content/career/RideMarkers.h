#pragma once

namespace fc::content {

/// "ParkingSpots/": the pick-up markers (regular, VIP, urgent) and the destination marker.
void RegisterRideMarkers();

} // namespace fc::content
