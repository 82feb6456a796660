// The garage screen's part in the company: the shift states of its two buttons, the fleet's count and the claim of
// every shift.

#include "engine/core/Time.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/CarDealer.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/GarageInterface.h"
#include "game/garage/GarageManager.h"
#include "game/garage/PlayButton.h"
#include "game/garage/SendToWorkButton.h"
#include "game/menus/StatisticsPopup.h"

#include <fmt/core.h>

namespace fc {
namespace {

CompanyManager& Company() {
    return GameManager::Instance()->CompanyManager();
}

// The number of the showroom's current car, or -1 when Instance() is null, as it is outside the
// garage scene.
int CarOnTurntable() {
    const GarageManager* garage = GarageManager::Instance();
    return garage ? ToInt(garage->CurrentCar()) : -1;
}

} // namespace

void GarageInterface::SetupShiftButtons() {
    // Gives each state a function that looks its text up when called, not a finished string.
    const auto text = [](TextIds id) { return [id] { return TextLoaderManager::GetText(id); }; };
    if (playButton) {
        const std::string cancel(PlayButton::kCancelShiftState), claim(PlayButton::kClaimState);
        playButton->AddStateText(cancel, text(TextIds::CancelShift));
        playButton->AddStateText(claim, text(TextIds::Claim));
        playButton->AddCallback(cancel, [this] { OnCancelShiftPressed(); });
        playButton->AddCallback(claim, [this] { OnClaimPressed(); });
    }
    if (sendToWorkButton) {
        sendToWorkButton->AddStateText(SendToWorkButton::kSendToWorkState, text(TextIds::SendToWork));
        sendToWorkButton->AddCallback(SendToWorkButton::kSendToWorkState, [this] { OnSendToWorkPressed(); });
    }
    OnClick("ClaimAllButton", [this] {
        OpenPopup(PopupNames::ClaimAllShiftProfitPopup);
        PlaySound(SoundNames::ButtonClick);
    });
    // Paired with the RemoveAll in OnDisable: the event is static, so a handler left in it would
    // still point at this screen.
    CompanyManager::shiftEnded.Add(this, &GarageInterface::OnShiftEnded);
}

void GarageInterface::UpdateShiftButtons() {
    const CompanyManager& company = Company();
    // With 2 cars at work in a fleet of 5 this reads "2/5".
    if (workingSlotsText)
        workingSlotsText->text = fmt::format("{}/{}", company.NumberOfWorkingCars(), company.GetActualSize());
    if (claimAllButton)
        claimAllButton->SetActive(company.NumberOfWorkingCars() > 0);
    if (sendToWorkButton) {
        // Refresh comes first, so that the ownership test below has the last word on whether the
        // button can be pressed.
        sendToWorkButton->Refresh();
        // Only a car of the player's own can take a shift.
        sendToWorkButton->SetInteractable(CarDealer::IsCarOwned(static_cast<CarName>(CarOnTurntable())));
    }
}

// Cancels nothing by itself: it only opens the claim popup. OnClaimPressed takes the same path, so
// both states of the play button lead there.
void GarageInterface::OnCancelShiftPressed() {
    PlaySound(SoundNames::ButtonClick);
    OpenPopup(PopupNames::ClaimShiftProfitPopup);
    RefreshUIAfterAFrame();
}

void GarageInterface::OnClaimPressed() {
    OnCancelShiftPressed();
}

void GarageInterface::OnSendToWorkPressed() {
    PlaySound(SoundNames::ButtonClick);
    if (!Company().AllSlotsUsed()) {
        Company().SendCarToWork(CarOnTurntable());
        RefreshUIAfterAFrame();
        return;
    }
    // A full fleet: the way to a larger one.
    StatisticsPopup::SetDefaultPanel(StatisticsPopup::kCompanyInfoPanel);
    // Opened after the default panel is set, so that the choice is in place when the popup comes
    // up.
    OpenPopup(PopupNames::StatisticsPopup);
}

void GarageInterface::OnShiftEnded() {
    RefreshUIAfterAFrame();
}

void GarageInterface::RefreshUIAfterAFrame() {
    // The delay is the length of the last frame, about 0.017 s at 60 frames a second, so the
    // refresh runs after the click or event that asked for it and not inside it.
    Invoke("RefreshUI", Time::DeltaTime(), [this] { RefreshUI(); });
}

void GarageInterface::OnDisable() {
    CompanyManager::shiftEnded.RemoveAll(this);
    GenericInterfaceController::OnDisable();
}

} // namespace fc
