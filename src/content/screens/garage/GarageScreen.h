#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// "Interfaces/GarageInterface": the showroom's screen, over the turntable.
void BuildGarageScreen(GameObject& root);

} // namespace fc::content
