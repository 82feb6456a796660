#include "content/Content.h"

#include "content/boot/BootContent.h"
#include "content/screens/start/StartScreens.h"

namespace fc::content {

void RegisterContent() {
    RegisterBootContent();

    // Cars

    // Cities

    // People

    // Screens
    RegisterStartScreens();

    // Sounds
}

} // namespace fc::content
