/*
 * Takes the last image found in a pin as its picture, and empties a list of pins once each has
 * been passed to Destroy.
 */
#include "game/city/routes/MapPins.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"

namespace fc::MapPins {

ui::Image* PictureOf(GameObject& pin) {
    const auto images = pin.GetComponentsInChildren<ui::Image>();
    return images.empty() ? nullptr : images.back();
}

void DestroyAll(std::vector<Ref<GameObject>>& pins) {
    for (const Ref<GameObject>& pin : pins)
        Destroy(pin);
    pins.clear();
}

} // namespace fc::MapPins
