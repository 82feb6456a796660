/*
 * Declares the builder that fills an object with the title screen.
 */
#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// "Interfaces/TitleScreenInterface".
void BuildTitleScreen(GameObject& root);

} // namespace fc::content
