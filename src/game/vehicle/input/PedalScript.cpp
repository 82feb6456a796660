/*
 * Moves a pedal's slider, which itself holds the pedal's position: keys press it step by step, and
 * Update lets it spring back over several frames after a release.
 */
#include "game/vehicle/input/PedalScript.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Slider.h"

namespace fc {
namespace {

constexpr float kTravelPerSecond = 2;

} // namespace

float PedalScript::GetInput() const {
    return Owner().Require<ui::Slider>().value;
}

void PedalScript::SetInput(float value) {
    Owner().Require<ui::Slider>().SetValue(value);
}

void PedalScript::EnableInput() {
    Owner().Require<ui::Slider>().interactable = true;
}

void PedalScript::DisableInput() {
    Owner().Require<ui::Slider>().interactable = false;
}

void PedalScript::Push() {
    // A spring-back still running would pull against the key in the same frame.
    makeLerp = false;
    SetInput(MoveTowards(GetInput(), 1, kTravelPerSecond * Time::DeltaTime()));
}

void PedalScript::Release() {
    if (lerpSlider)
        makeLerp = true;
    else
        SetInput(0);
}

void PedalScript::Update() {
    if (!makeLerp)
        return;
    SetInput(MoveTowards(GetInput(), 0, kTravelPerSecond * Time::DeltaTime()));
    // Stops at 0, so an idle pedal leaves the slider alone.
    makeLerp = GetInput() > 0;
}

} // namespace fc
