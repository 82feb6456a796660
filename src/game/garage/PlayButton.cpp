/*
 * Picks the play button's state from the current car's company shift: not at work gives play, a
 * finished shift gives claim, and a running one gives cancel.
 */
#include "game/garage/PlayButton.h"

#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/garage/GarageManager.h"

namespace fc {

void PlayButton::Refresh() {
    const GarageManager* garage = GarageManager::Instance();
    const int car = garage ? ToInt(garage->CurrentCar()) : -1;
    const CompanyManager& company = GameManager::Instance()->CompanyManager();
    if (!company.IsAtWork(car))
        SetState(std::string(kPlayState));
    else if (company.IsShiftFinished(car))
        SetState(std::string(kClaimState));
    else
        SetState(std::string(kCancelShiftState));
    // The state is set before the base class refreshes, and the text width comes last because it
    // depends on that state.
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
