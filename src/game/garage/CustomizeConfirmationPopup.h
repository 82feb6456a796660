#pragma once

#include "engine/core/Event.h"
#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Text;
}

/// Asks whether to throw away a customisation that has not been bought. Whoever asks subscribes to
/// `onPopupCloseWithAnswer` just before opening it, and unsubscribes when the answer comes.
class CustomizeConfirmationPopup final : public GenericPopup {
public:
    /// True: discard the change. False: keep editing. Raised once the popup has faded out.
    static inline Event<bool> onPopupCloseWithAnswer;
    /// Does nothing when nobody listens.
    static void TriggerPopupCloseWithAnswer(bool answer);

    CustomizeConfirmationPopup();

    Ref<ui::Text> titleText, questionText, yesText, noText;

    void Start() override;

protected:
    /// The back key keeps the change, as "no" does: an asker is never left waiting.
    void BackButtonPresssed() override { Answer(false); }

private:
    void Answer(bool discard);
};

} // namespace fc
