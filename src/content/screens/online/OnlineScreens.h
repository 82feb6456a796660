#pragma once

namespace fc::content {

/// The lobby, its rows and popups, the chat of the driving HUD and the cloud popups.
void RegisterOnlineScreens();

} // namespace fc::content
