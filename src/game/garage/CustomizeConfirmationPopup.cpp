/*
 * Fills in the popup's captions and turns its two buttons into one answer, which goes out through
 * the static event once the popup has closed.
 */
#include "game/garage/CustomizeConfirmationPopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"

namespace fc {

void CustomizeConfirmationPopup::TriggerPopupCloseWithAnswer(bool answer) {
    if (onPopupCloseWithAnswer.HasHandlers())
        onPopupCloseWithAnswer.Raise(answer);
}

CustomizeConfirmationPopup::CustomizeConfirmationPopup() {
    OnClick("YesButton", [this] { Answer(true); });
    OnClick("NoButton", [this] { Answer(false); });
}

void CustomizeConfirmationPopup::Start() {
    GenericPopup::Start();
    // The pairs hold references to the members, so the loop writes to the real labels.
    const std::pair<Ref<ui::Text>&, TextIds> captions[] = {{titleText, TextIds::CancelCustomization},
                                                           {questionText, TextIds::ConfirmationQuestion},
                                                           {yesText, TextIds::Yes},
                                                           {noText, TextIds::No}};
    for (const auto& [label, id] : captions)
        if (label)
            label->text = TextLoaderManager::GetText(id);
}

void CustomizeConfirmationPopup::Answer(bool discard) {
    // The callback captures the answer alone and calls a static function, so it does not need the
    // popup itself when it runs.
    ClosePopup(true, [discard] { TriggerPopupCloseWithAnswer(discard); });
}

} // namespace fc
