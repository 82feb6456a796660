#pragma once

namespace fc {
class GameObject;
}

// Both add a canvas group and an animator that runs while the game is paused.

namespace fc::content::kit {

void AddScreenTransitions(GameObject& root);
void AddPopupTransitions(GameObject& root);

} // namespace fc::content::kit
