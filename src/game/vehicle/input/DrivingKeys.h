#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace fc {

class GameObject;

/// The keys that work one of the HUD's driving controls, which goes by its object's name.
struct DrivingKey {
    std::string_view control;
    std::vector<std::string_view> keys;
};

/// One or two keys for each control that any scheme shows: arrows or WASD to steer and for the pedals, R for the lever,
/// Space for the handbrake, C for the camera, and a letter for each other switch.
std::span<const DrivingKey> DrivingKeys();

/// The keys of a control; empty for a name that is no driving control.
std::span<const std::string_view> KeysOf(std::string_view control);

/// Puts the keys on every control below `root` that bears the name of a driving control.
void BindDrivingKeys(GameObject& root);

} // namespace fc
