#pragma once

#include "content/screens/kit/Kit.h"

#include <vector>

// The pieces of the driving HUD, which InGameInterfaceScreen.cpp puts together. Each takes the HUD's component and
// wires the fields of its piece.

namespace fc {
class InGameInterface;
}

namespace fc::content::hud {

using namespace kit;

/// Sides of the minimap and of the steering wheel, which the chat keeps clear of.
inline constexpr float kMapSize = 360;
inline constexpr float kWheelSize = 300;

/// Desktop players see the key of each control on it.
bool ShowsKeys();
/// A round glass button with an icon. A driving control gets its keys from `BindKeys`; others may name one here.
Node GlassButton(Node parent, std::string name, std::string_view icon, float size, const char* key = nullptr);
/// A GlassButton that lights up while its MyButton's state is on.
Node SwitchButton(Node parent, std::string name, std::string_view icon, float size);
/// Binds the driving keys to the driving controls below `root` and, on a desktop, puts a cap with its key on every
/// control that has one. Call it when the screen is complete.
void BindKeys(Node root);
/// The cap that stands for the keys of that driving control, on something that they work another way.
void ShowKeyOf(Node node, std::string_view control);

void BuildDials(Node parent, InGameInterface& hud);
void BuildSwitches(Node parent, InGameInterface& hud);
/// Both sides' steering and pedals, the drive lever, and the key-only controls.
void BuildDrivingControls(Node parent, InGameInterface& hud);
void BuildDriveLever(Node parent, InGameInterface& hud);
void BuildMinimap(Node parent, InGameInterface& hud);
/// The colours of the city map's daylight picture at each hour, by TimeOfDay, for the minimap and the map popup.
std::vector<Color> MapHourTints();
void BuildMessageBoxes(Node parent, InGameInterface& hud);
void BuildMissionPanel(Node parent, InGameInterface& hud);
/// The room's chat and the share button of a private room, shown in a multiplayer level only.
void BuildChat(Node parent, InGameInterface& hud);

} // namespace fc::content::hud
