#pragma once

namespace fc::content {

/// The driving HUD, its screenshot overlays and the popups that open over it.
void RegisterHudScreens();
/// "Interfaces/MakeScreenshot" and "Interfaces/ShareScreenshot".
void RegisterScreenshotOverlays();
/// The pause menu and the first-run and lighting popups.
void RegisterInGamePopups();
/// The client's card, the refused car and the city map.
void RegisterRidePopups();
/// The refill, repair and wash popups.
void RegisterStationPopups();
/// "Popups/LevelCompletePopup".
void RegisterRideResultPopup();

} // namespace fc::content
