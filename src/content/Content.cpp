#include "content/Content.h"

#include "content/boot/BootContent.h"
#include "content/screens/start/StartScreens.h"
#include "content/cars/upgrades/Upgrades.h"

namespace fc::content {

void RegisterContent() {
    RegisterBootContent();

    // Cars
    RegisterUpgrades();

    // Cities

    // People

    // Screens
    RegisterStartScreens();

    // Sounds
}

} // namespace fc::content
