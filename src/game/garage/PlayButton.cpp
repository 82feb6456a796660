#include "game/garage/PlayButton.h"

#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"

namespace fc {

void PlayButton::Refresh() {
    SetState(std::string(kPlayState));
    MultichoiceButton::Refresh();
    AdjustTextSize();
}

void PlayButton::AdjustTextSize() {
    const bool fits = State() == kPlayState;
    if (contentSizeFiter)
        contentSizeFiter->size.x = ui::kAuto;
    if (text)
        text->Owner().GetOrAddComponent<ui::Rect>().size.x = fits ? ui::kAuto : kShiftTextWidth;
}

} // namespace fc
