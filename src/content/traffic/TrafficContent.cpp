#include "content/traffic/TrafficContent.h"

#include "content/traffic/RegularCars.h"

namespace fc::content::traffic {

void RegisterTrafficContent() {
    RegisterRegularCars();
}

} // namespace fc::content::traffic
