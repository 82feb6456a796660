/*
 * Words the share overlay's title and buttons when it starts, and puts the picture it is handed on
 * display. Without an image widget the picture is simply not shown.
 */
#include "game/hud/ShareScreenshot.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
using widgets::SetText;

void ShareScreenshot::Start() {
    SetText(titleText, TextIds::ShareScreenShot);
    SetText(saveButtontext, TextIds::Save);
    SetText(discardButtonText, TextIds::Discard);
    SetText(shareButtonText, TextIds::Share);
}

void ShareScreenshot::SetImage(ui::Sprite picture) {
    if (displayImage)
        displayImage->sprite = std::move(picture);
}

} // namespace fc
