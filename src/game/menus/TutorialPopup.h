#pragma once

#include "game/core/screens/GenericPopup.h"
#include "game/core/text/TextIds.h"

#include <array>

namespace fc {

namespace ui {
class Text;
}

/// The first career drive's three lines on how a ride goes.
class TutorialPopup : public GenericPopup {
public:
    Ref<ui::Text> titleText, descriptionText1, descriptionText2, descriptionText3;

    TutorialPopup();
    void Start() override;

protected:
    /// The title, then the three lines.
    virtual std::array<TextIds, 4> Texts() const = 0;
};

/// For the taxi and limousine modes.
class TutorialTaxiPopup final : public TutorialPopup {
protected:
    std::array<TextIds, 4> Texts() const override {
        return {TextIds::TutorialTaxi, TextIds::TutorialTaxiDescription1, TextIds::TutorialTaxiDescription2,
                TextIds::TutorialTaxiDescription3};
    }
};

/// For the ride-hailing mode.
class TutorialUberPopup final : public TutorialPopup {
protected:
    std::array<TextIds, 4> Texts() const override {
        return {TextIds::TutorialUber, TextIds::TutorialUberDescription1, TextIds::TutorialUberDescription2,
                TextIds::TutorialUberDescription3};
    }
};

} // namespace fc
