#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// "Popups/AboutPopup".
void BuildAboutPopup(GameObject& root);

} // namespace fc::content
