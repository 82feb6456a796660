#pragma once

#include "game/catalogue/WheelName.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/garage/RimChoice.h"

namespace fc {

class TopBarGarage;
namespace ui {
class Rect;
class Text;
} // namespace ui

/// A screen of its own for the rims, as the rims tab but for leaving: with an unbought rim on the car it asks first,
/// and it always puts the fitted rim back before the garage screen.
class RimsInterface final : public GenericInterfaceController {
public:
    RimsInterface();

    Ref<TopBarGarage> topBar;
    /// The part of the window that the panel leaves to the car.
    Ref<ui::Rect> carArea;
    /// Nested as in the rims tab.
    Ref<ui::Text> selectedText, selectText, buyText, priceText;

    void Start() override;
    void Update() override;
    void EnableButtons() override;
    void DisableButtons() override;
    void OnDestroy() override;

    WheelName ShownWheel() const { return choice.ShownWheel(); }
    bool WasModified() const { return wasModified; }

protected:
    void TapButtonSound() override {}
    void BackButtonPresssed() override { Leave(); }

private:
    void Refresh();
    void Browse(int step);
    void Select();
    void Buy();
    void Leave();
    void OnPopupAnswer(bool discard);

    RimChoice choice;
    bool wasModified = false;
};

} // namespace fc
