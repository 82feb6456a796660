#pragma once

namespace fc::content {

/// "Popups/CloudPopup" and "Popups/SaveLoadCloudPopup": the copy of the progress in the saved-games slot.
void RegisterCloudPopups();

} // namespace fc::content
