#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

/// The company's emblem and the face of its driver, picked from rows of choices named "LogoButton_0", "LogoButton_1"
/// and so on, and "AvatarButton_0" and so on. Leaving it returns to the company creation popup.
class CompanyLogosPopup final : public GenericPopup {
public:
    CompanyLogosPopup();

    /// The highlight on each choice, in the order of the buttons' numbers.
    std::vector<Ref<GameObject>> logoMarks, avatarMarks;

    void Start() override;
    void PerformClickActions(GameObject& button, int id) override;

protected:
    void BackButtonPresssed() override { ReturnToCreation(); }

private:
    void ReturnToCreation();
    void ShowChoices();
};

} // namespace fc
