#pragma once

#include "content/screens/kit/Labels.h"

namespace fc::content::kit {

/// Carries a ui::Slider from 0 to 1.
Node Slider(Node parent, std::string name);
/// Its child "Fill" is the ui::Image whose fillAmount shows the progress.
Node ProgressBar(Node parent, Color color = kAccent, float height = 20);
/// Two arrow buttons with those names, and a label named "Value" between them.
Node Stepper(Node parent, std::string previousName, std::string nextName);
/// Carries a ui::InputField.
Node InputField(Node parent, std::string name, const Caption& placeholder = "", int characterLimit = 24);
/// Carries a ui::ColorPicker.
Node ColorPicker(Node parent, std::string name = "ColorPicker");

} // namespace fc::content::kit
