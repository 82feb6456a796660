/*
 * Lets the player try, fit and buy rims on a screen of its own, with RimChoice keeping the list
 * and the rim on show. The buttons wired in the constructor change that choice, and Refresh then
 * redraws the buttons and notes in wasModified whether the rim on show still has to be bought.
 * Leave reads that flag: it either goes back to the garage or opens the confirmation popup, whose
 * answer arrives in OnPopupAnswer.
 */
#include "game/garage/RimsInterface.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDealer.h"
#include "game/catalogue/RimPrices.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/garage/CustomizeConfirmationPopup.h"
#include "game/garage/CustomizeInterface.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"

namespace fc {

RimsInterface::RimsInterface() {
    OnClick("NextButton", [this] {
        Browse(1);
        PlaySound(SoundNames::ButtonClick);
    });
    OnClick("PrevButton", [this] {
        Browse(-1);
        PlaySound(SoundNames::ButtonClick);
    });
    OnClick("Select", [this] {
        Select();
        PlaySound(SoundNames::ButtonClick);
    });
    // No click sound here: Buy plays its own sound, and only once the purchase has gone through.
    OnClick("BuyCarButton", [this] { Buy(); });
    OnClick("BackButton", [this] {
        Leave();
        PlaySound(SoundNames::ButtonClick);
    });
}

void RimsInterface::Start() {
    GenericInterfaceController::Start();
    choice.Reset();
    RimChoice::SetCaptions({selectedText, selectText, buyText, priceText});
    Refresh();
}

void RimsInterface::Update() {
    CustomizeInterface::FrameCar(carArea);
    // As in the rims tab: the car catches up with the rim that the buttons describe.
    choice.KeepShowroomInStep();
}

void RimsInterface::EnableButtons() {
    GenericInterfaceController::EnableButtons();
    if (topBar)
        topBar->EnableButtons();
}

void RimsInterface::DisableButtons() {
    GenericInterfaceController::DisableButtons();
    if (topBar)
        topBar->DisableButtons();
}

void RimsInterface::OnDestroy() {
    // Update hands carArea over each frame, so the framing is withdrawn before the screen that
    // owns the rectangle is torn down.
    CustomizeInterface::FrameCar(nullptr);
    GenericInterfaceController::OnDestroy();
}

void RimsInterface::Refresh() {
    if (topBar)
        topBar->RefreshTopBar();
    // True while the buy group is up, so stepping back to an owned rim, or buying this one, clears
    // the flag again.
    wasModified = choice.ShowButtons({selectedText, selectText, buyText, priceText});
}

void RimsInterface::Browse(int step) {
    choice.Browse(step);
    Refresh();
}

void RimsInterface::Select() {
    if (choice.Select())
        Refresh();
}

void RimsInterface::Buy() {
    if (!choice.Buy())
        return;
    Refresh();
    PlaySound(SoundNames::BuyWheel);
    CountForDailyChallenges(&DailyChallanges::changeRimsNumber);
}

void RimsInterface::Leave() {
    if (wasModified) {
        // Subscribed for this one question; OnPopupAnswer unsubscribes, so that a later popup does
        // not call the handler twice.
        CustomizeConfirmationPopup::onPopupCloseWithAnswer.Add(this, &RimsInterface::OnPopupAnswer);
        OpenPopup(PopupNames::CustomizeConfirmationPopup);
        return;
    }
    if (GarageManager* garage = GarageManager::Instance())
        garage->MoveCameraInPosition(CameraPosition::Default);
    choice.ShowFitted();
    OpenScreen(GUIInterfaceNames::GarageInterface);
}

void RimsInterface::OnPopupAnswer(bool discard) {
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Remove(this, &RimsInterface::OnPopupAnswer);
    // The flag has to be cleared before Leave runs again, or Leave would open the popup once more.
    // When the player keeps the rim it stays set, and the next attempt to leave asks again.
    wasModified = !discard;
    if (discard)
        Leave();
}

} // namespace fc
