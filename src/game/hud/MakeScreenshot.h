#pragma once

#include "engine/scene/Component.h"

namespace fc {

namespace ui {
class Text;
}

/// The overlay over which the player frames a picture: the camera's number and the shutter.
class MakeScreenshot final : public Component {
public:
    Ref<ui::Text> cameraNumberText;

    /// Shown as given.
    void SetCameraNumberText(int nr);
};

} // namespace fc
