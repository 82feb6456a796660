#include "content/Content.h"

#include "content/boot/BootContent.h"

namespace fc::content {

void RegisterContent() {
    RegisterBootContent();

    // Cars

    // Cities

    // People

    // Screens

    // Sounds
}

} // namespace fc::content
