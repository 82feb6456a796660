#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace fc {

class GameObject;
namespace ui {
class Image;
}

/// The pins that the minimap and the city map place over their pictures.
namespace MapPins {

/// The picture that a pin shows on top of its backing; null for a pin without one.
ui::Image* PictureOf(GameObject& pin);
/// Destroys the pins and empties the list.
void DestroyAll(std::vector<Ref<GameObject>>& pins);

} // namespace MapPins

} // namespace fc
