/*
 * Shows a title and three lines of text chosen by the subclass, and keeps the ad banner hidden
 * from `Start` until either close button is pressed.
 */
#include "game/menus/TutorialPopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/outreach/AdsManager.h"

namespace fc {

TutorialPopup::TutorialPopup() {
    for (const char* name : {"CloseButton", "ClosePopup"})
        OnClick(name, [this] {
            ClosePopup();
            AdsManager::ShowBanner(BannerPosition::TOP);
        });
}

void TutorialPopup::Start() {
    GenericPopup::Start();
    AdsManager::HideBanner();
    // Asked for here because a constructor could not reach the subclass's override. The order must
    // match `labels`.
    const std::array<TextIds, 4> texts = Texts();
    const Ref<ui::Text> labels[] = {titleText, descriptionText1, descriptionText2, descriptionText3};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (labels[i])
            labels[i]->text = TextLoaderManager::GetText(texts[i]);
}

} // namespace fc
