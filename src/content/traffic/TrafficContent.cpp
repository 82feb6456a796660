/*
 * Registers the regular cars, the police car, the work vehicles and the two-wheelers in turn,
 * behind one call.
 */
#include "content/traffic/TrafficContent.h"

#include "content/traffic/PoliceCar.h"
#include "content/traffic/RegularCars.h"
#include "content/traffic/TwoWheelers.h"
#include "content/traffic/WorkVehicles.h"

namespace fc::content::traffic {

void RegisterTrafficContent() {
    RegisterRegularCars();
    RegisterPoliceCar();
    RegisterWorkVehicles();
    RegisterTwoWheelers();
}

} // namespace fc::content::traffic
