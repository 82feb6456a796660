/*
 * Reads and sets the lever through the slider on the same object, which has to be there.
 */
#include "game/vehicle/input/AccelerationScript.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Slider.h"

namespace fc {

bool AccelerationScript::GetInput() const {
    // The middle counts as forward, so a lever let go at exactly 0.5 snaps to 0.
    return Owner().Require<ui::Slider>().value <= 0.5f;
}

void AccelerationScript::SetInput(float value) {
    Owner().Require<ui::Slider>().SetValue(value);
}

void AccelerationScript::EnableInput() {
    Owner().Require<ui::Slider>().interactable = true;
}

void AccelerationScript::DisableInput() {
    Owner().Require<ui::Slider>().interactable = false;
}

} // namespace fc
