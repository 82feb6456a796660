/*
 * Logs the speed that ServiceStation passes for an unserved car in the bay.
 */
#include "game/city/stations/GasStation.h"

#include "engine/core/Log.h"

namespace fc {

void GasStation::OnCarInBay(float speed) {
    Log::Info("is in benzinarie {}", speed);
}

} // namespace fc
