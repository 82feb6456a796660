#include "content/traffic/TrafficContent.h"

#include "content/traffic/RegularCars.h"
#include "content/traffic/TwoWheelers.h"
#include "content/traffic/WorkVehicles.h"

namespace fc::content::traffic {

void RegisterTrafficContent() {
    RegisterRegularCars();
    RegisterWorkVehicles();
    RegisterTwoWheelers();
}

} // namespace fc::content::traffic
