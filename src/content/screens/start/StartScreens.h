#pragma once

namespace fc::content {

/// The intro scene, the loading screens and the popups' backdrop.
/// The loading screen shows the textures registered under "Loading/Pictures", or a painted skyline if there are none.
void RegisterStartScreens();

} // namespace fc::content
