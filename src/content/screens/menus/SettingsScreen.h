/*
 * Declares the builder that turns an object into the settings popup.
 */
#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// "Popups/SettingsPopup".
void BuildSettingsPopup(GameObject& root);

} // namespace fc::content
