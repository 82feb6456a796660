#pragma once

#include "content/screens/kit/Node.h"

namespace fc {
class GenericInterfaceController;
class TopBarGarage;
class TopBarTitleScreen;
} // namespace fc

namespace fc::content {

/// The title screen's bar, across the top of `screen`: the buttons of what is there to open, at the right.
TopBarTitleScreen& TitleTopBar(kit::Node screen);
/// The balance and, in ride-hailing mode, the rating, at the top right of a garage-side screen.
TopBarGarage& GarageTopBar(kit::Node screen, GenericInterfaceController& host);

} // namespace fc::content
