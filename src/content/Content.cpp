#include "content/Content.h"

namespace fc::content {

void RegisterContent() {
    // Cars

    // Cities

    // People

    // Screens

    // Sounds
}

} // namespace fc::content
