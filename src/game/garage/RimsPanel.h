#pragma once

#include "game/catalogue/WheelName.h"
#include "game/garage/RimChoice.h"
#include "game/garage/VisualPanel.h"

namespace fc {

class TopBarGarage;
namespace ui {
class Button;
class Text;
} // namespace ui

/// The rims tab: every rim, cheapest first, fitted on the car as the player steps through them; one the car owns can
/// be fitted, another bought for coins. A rim on show stays on the car when the tab is hidden, until the garage screen
/// builds the car again.
class RimsPanel final : public VisualPanel {
public:
    Ref<TopBarGarage> topBar;
    /// The badge of the fitted rim is the parent of `selectedText`, the select button that of `selectText`, and the
    /// buy group two levels above `buyText`.
    Ref<ui::Text> selectedText, selectText, buyText, priceText;
    Ref<ui::Button> previouseWheel, nextWheel, buy, select;
    /// The previous and next buttons, which slide with the tab.
    Ref<VisualPanel> previouseButtonHolder;

    void OnCreate() override;
    void Show() override;
    void Hide() override;
    /// Keeps the car showing the rim that the buttons describe: the showroom ignores a request while it loads.
    void Update() override;
    /// The buy button is greyed out while the coins do not cover the price.
    void LateUpdate() override;

    WheelName ShownWheel() const { return choice.ShownWheel(); }
    int CurrentWheelIndex() const { return choice.CurrentWheelIndex(); }
    int SelectedWheelIndex() const { return choice.SelectedWheelIndex(); }
    int WheelValue() const { return choice.WheelValue(); }

private:
    void UpdateWheel(int step);
    void RefreshUI();
    void SelectPressed();
    void Buy();

    RimChoice choice;
};

} // namespace fc
