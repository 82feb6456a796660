#include "game/hud/ShareScreenshot.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"

namespace fc {
namespace {

void SetText(ui::Text* label, TextIds id) {
    if (label)
        label->text = TextLoaderManager::GetText(id);
}

} // namespace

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
