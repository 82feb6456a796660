#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Control;
class InputField;
class Text;
} // namespace ui

/// Asks a new player to name the company, and founds it. The title screen opens it while no company exists. The name
/// is written to the company record with every change of the field, so it survives the popup being left.
class CompanyCreationPopup final : public GenericPopup {
public:
    CompanyCreationPopup();

    Ref<ui::Text> titleText, companyLogoText, avatarText, companyNameText, companyNameDisplayText, driverNameText,
        createButtonText;
    /// Optional: the player's name, under `driverNameText`.
    Ref<ui::Text> driverNameValueText;
    /// Where the company's name is typed.
    Ref<ui::InputField> driverNameField;
    Ref<ui::Control> createCompanyButton;
    /// One for each emblem and each driver of the logo chooser; only the chosen one is shown. Optional.
    std::vector<Ref<GameObject>> logoPreviews, avatarPreviews;

    void Start() override;
    /// An empty name leaves the company unnamed and the create button disabled.
    void OnCompanyNameStringUpdated(const std::string& name);

private:
    void ShowChosenLook();
};

} // namespace fc
