/*
 * Lets the player pick an emblem and a driver by clicking numbered buttons. A click is decoded
 * from the button's name, stored through CompanyLook at once, and followed by a redraw of the
 * highlights. Close, done and the back button therefore do the same thing: they leave with the
 * picks already kept, and there is no cancel.
 */
#include "game/company/CompanyLogosPopup.h"

#include "engine/core/Strings.h"
#include "game/company/CompanyLook.h"
#include "game/core/screens/AssetsLoaderManager.h"

namespace fc {
namespace {

constexpr std::string_view kLogoPrefix = "LogoButton_";
constexpr std::string_view kAvatarPrefix = "AvatarButton_";

void Mark(const std::vector<Ref<GameObject>>& marks, int chosen) {
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            marks[i]->SetActive(static_cast<int>(i) == chosen);
}

/// The number after the prefix, if the name has that form.
std::optional<int> ChoiceOf(std::string_view name, std::string_view prefix) {
    // "LogoButton_3" with the logo prefix gives 3; "AvatarButton_3" with the same prefix gives
    // nothing, so the caller goes on to the avatar prefix.
    return name.starts_with(prefix) ? ParseInt(name.substr(prefix.size())) : std::nullopt;
}

} // namespace

CompanyLogosPopup::CompanyLogosPopup() {
    OnClick("CloseButton", [this] { ReturnToCreation(); });
    OnClick("DoneButton", [this] { ReturnToCreation(); });
}

void CompanyLogosPopup::Start() {
    GenericPopup::Start();
    ShowChoices();
}

void CompanyLogosPopup::PerformClickActions(GameObject& button, int id) {
    GenericPopup::PerformClickActions(button, id);
    // The number of highlights sets the upper limit: with 4 of them, "LogoButton_4" is ignored. A
    // new choice needs its highlight in the list as well as its button.
    if (const std::optional<int> logo = ChoiceOf(button.Name(), kLogoPrefix);
        logo && *logo < static_cast<int>(logoMarks.size()))
        CompanyLook::SetLogo(*logo);
    else if (const std::optional<int> avatar = ChoiceOf(button.Name(), kAvatarPrefix);
             avatar && *avatar < static_cast<int>(avatarMarks.size()))
        CompanyLook::SetAvatar(*avatar);
    ShowChoices();
}

void CompanyLogosPopup::ShowChoices() {
    Mark(logoMarks, CompanyLook::Logo());
    Mark(avatarMarks, CompanyLook::Avatar());
}

void CompanyLogosPopup::ReturnToCreation() {
    AssetsLoader().Load(EnumName(PopupNames::ParentPopup), nullptr);
}

} // namespace fc
