/*
 * Holds one table from control names to keys and adds those keys to the controls found below a
 * root. The lookup is by exact object name, so renaming a HUD object without its row here leaves
 * it without these keys.
 */
#include "game/vehicle/input/DrivingKeys.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Control.h"

#include <algorithm>

namespace fc {

std::span<const DrivingKey> DrivingKeys() {
    // Static because the spans handed out by this function and by KeysOf point into it and would
    // dangle if it were rebuilt for each call.
    static const std::vector<DrivingKey> keys = {
        {"TurnLeft", {"Left", "A"}},     {"TurnRight", {"Right", "D"}}, {"AccelerationButton", {"Up", "W"}},
        {"BrakeButton", {"Down", "S"}},  {"DriveLeverKey", {"R"}},      {"HandbrakeButton", {"Space"}},
        {"CameraButton", {"C"}},         {"EngineButton", {"N"}},       {"LightsButton", {"L"}},
        {"FlashButton", {"F"}},          {"HornButton", {"H"}},         {"TurnLeftLightButton", {"Q"}},
        {"TurnRightLightButton", {"E"}}, {"HazardLightsButton", {"X"}}, {"WipersButton", {"I"}},
        {"SeatbeltButton", {"B"}},       {"SportModeButton", {"M"}},    {"CruiseControlButton", {"K"}},
    };
    return keys;
}

std::span<const std::string_view> KeysOf(std::string_view control) {
    const std::span<const DrivingKey> all = DrivingKeys();
    const auto found = std::ranges::find(all, control, &DrivingKey::control);
    return found == all.end() ? std::span<const std::string_view>() : std::span(found->keys);
}

void BindDrivingKeys(GameObject& root) {
    for (ui::Control* control : root.GetComponentsInChildren<ui::Control>(true)) {
        for (const std::string_view key : KeysOf(control->Owner().Name())) {
            // Keys already on the control are skipped, so binding the same root again adds no
            // duplicates, and other bindings stay.
            const bool bound =
                std::ranges::any_of(control->keys, [&](const ui::KeyBinding& each) { return each.key == key; });
            if (!bound)
                control->keys.push_back({std::string(key)});
        }
    }
}

} // namespace fc
