/*
 * Runs the rims tab: its arrows step through the rims, and its two other buttons fit or buy the
 * one on show. RimChoice holds the list and changes the car, while the panel redraws the buttons
 * after each change, plays the sounds and reports purchases. Update and LateUpdate keep the car
 * and the buy button in step between presses.
 */
#include "game/garage/RimsPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/RimPrices.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {

void RimsPanel::OnCreate() {
    VisualPanel::OnCreate();
    if (previouseWheel)
        previouseWheel->onClick.Add(this, [this] { UpdateWheel(-1); });
    if (nextWheel)
        nextWheel->onClick.Add(this, [this] { UpdateWheel(1); });
    if (select)
        select->onClick.Add(this, &RimsPanel::SelectPressed);
    if (buy)
        buy->onClick.Add(this, &RimsPanel::Buy);

    // Comes before RefreshUI, which draws the buttons for whichever rim the choice is on.
    choice.Reset();

    RimChoice::SetCaptions({selectedText, selectText, buyText, priceText});
    RefreshUI();
}

void RimsPanel::Show() {
    VisualPanel::Show();
    // The holder is a panel with a slide of its own, so it has to be shown and hidden along with
    // this one.
    if (previouseButtonHolder)
        previouseButtonHolder->Show();
}

void RimsPanel::Hide() {
    VisualPanel::Hide();
    if (previouseButtonHolder)
        previouseButtonHolder->Hide();
}

void RimsPanel::Update() {
    // A hidden tab leaves the car alone, so it does not keep putting its rim back while something
    // else is being customised.
    if (IsShown())
        choice.KeepShowroomInStep();
}

void RimsPanel::LateUpdate() {
    // Checked each frame, so the button follows both a change of rim and a change in the coins.
    if (buy)
        buy->interactable = CanAfford(Wallet::Coins, RimPrices::GetWheelPrice(ShownWheel()));
}

void RimsPanel::UpdateWheel(int step) {
    choice.Browse(step);
    RefreshUI();
    SoundLoader().AddFxSound(SoundNames::ButtonClick);
}

void RimsPanel::RefreshUI() {
    if (topBar)
        topBar->RefreshTopBar();
    choice.ShowButtons({selectedText, selectText, buyText, priceText});
}

void RimsPanel::SelectPressed() {
    if (!choice.Select())
        return;
    RefreshUI();
    SoundLoader().AddFxSound(SoundNames::ButtonClick);
}

void RimsPanel::Buy() {
    // Rim and price are read before the purchase, so the analytics event reports what was on sale
    // when the button was pressed.
    const WheelName rim = ShownWheel();
    const int price = RimPrices::GetWheelPrice(rim);
    if (!choice.Buy())
        return;
    RefreshUI();
    SoundLoader().AddFxSound(SoundNames::BuyWheel);
    CountForDailyChallenges(&DailyChallanges::changeRimsNumber);
    FirebaseManager::SendSinkEvent(FirebaseCarUpgradeSinkModel(EnumName(rim), "Rims", price));
}

} // namespace fc
