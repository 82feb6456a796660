#pragma once

#include "content/screens/kit/Node.h"

namespace fc::services {
class PlatformScreen;
}

namespace fc::content {

/// Gives the screen a canvas above all of the game's, and returns a node that covers it and stops presses.
kit::Node PlatformRoot(services::PlatformScreen& screen);
/// Makes a button of the kit close the screen.
kit::Node Closes(services::PlatformScreen& screen, kit::Node button);

} // namespace fc::content
