/*
 * Writes the camera's number into the framing overlay's text, if one is wired.
 */
#include "game/hud/MakeScreenshot.h"

#include "engine/ui/widgets/Text.h"

namespace fc {

void MakeScreenshot::SetCameraNumberText(int nr) {
    if (cameraNumberText)
        cameraNumberText->text = std::to_string(nr);
}

} // namespace fc
