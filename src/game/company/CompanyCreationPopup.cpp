/*
 * Lets the player name the company, see the chosen emblem and driver, and found it. Start fills
 * the widgets from the saved state, then runs the name handler once by hand so that the button and
 * the displayed name agree with the field. Each non-empty name is stored as it is typed, so the
 * create button has only to mark the company as created. The look is only shown here; picking it
 * happens in another popup, which shares it through CompanyLook.
 */
#include "game/company/CompanyCreationPopup.h"

#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game/company/CompanyLook.h"
#include "game/company/CompanyManager.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
namespace {

using widgets::SetText;

// Matches by position in the list. A chosen number outside it hides every preview, and empty
// entries are skipped but still take up a number.
void ShowOnly(const std::vector<Ref<GameObject>>& choices, int chosen) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i])
            choices[i]->SetActive(static_cast<int>(i) == chosen);
}

} // namespace

CompanyCreationPopup::CompanyCreationPopup() {
    const auto chooseLook = [] {
        PlaySound(SoundNames::ButtonClick);
        AssetsLoader().Load(EnumName(PopupNames::CompanyLogosPopup), nullptr);
    };
    OnClick("ChooseCompanyLogoButton", chooseLook);
    OnClick("ChooseAvatarButton", chooseLook);
    OnClick("CreateButton", [this] {
        ClosePopup();
        GameManager::Instance()->CompanyManager().CompanyCreated();
    });
}

void CompanyCreationPopup::Start() {
    GenericPopup::Start();
    SetText(titleText, TextIds::CompanyCreatorTitle);
    SetText(companyLogoText, TextIds::CompanyLogo);
    SetText(avatarText, TextIds::Avatar);
    SetText(companyNameText, TextIds::CompanyName);
    SetText(driverNameText, TextIds::DriverName);
    SetText(createButtonText, TextIds::CreateCompany);
    if (driverNameValueText) {
        driverNameValueText->text = GameStatus().PlayerName();
        // The whole object is hidden for a player without a name, not just left blank.
        driverNameValueText->Owner().SetActive(!GameStatus().PlayerName().empty());
    }
    ShowChosenLook();
    if (driverNameField) {
        driverNameField->onValueChanged.Add(this, &CompanyCreationPopup::OnCompanyNameStringUpdated);
        // Back from the logo chooser, the name typed before is still there.
        driverNameField->text = CompanyManager::Data().CompanyName;
    }
    // Without a field this passes an empty name, which leaves the button disabled.
    OnCompanyNameStringUpdated(driverNameField ? driverNameField->text : "");
}

void CompanyCreationPopup::OnCompanyNameStringUpdated(const std::string& name) {
    if (name.empty()) {
        if (createCompanyButton)
            createCompanyButton->interactable = false;
        return;
    }
    if (createCompanyButton)
        createCompanyButton->interactable = true;
    // Fetched before the record is written: the first call may construct the manager, whose
    // loading resets the record and would wipe a name set earlier.
    CompanyManager& company = GameManager::Instance()->CompanyManager();
    CompanyManager::Data().CompanyName = name;
    SetText(companyNameDisplayText, name);
    company.SaveData();
}

void CompanyCreationPopup::ShowChosenLook() {
    ShowOnly(logoPreviews, CompanyLook::Logo());
    ShowOnly(avatarPreviews, CompanyLook::Avatar());
}

} // namespace fc
