#pragma once

#include <functional>

namespace fc {

class Window;

/// Feeds the window's events to the running engine and shows a frame after each `runFrame`, until a quit is requested.
void RunWindowLoop(Window& window, const std::function<void(float seconds)>& runFrame);

} // namespace fc
