#pragma once

#include "engine/core/Ref.h"
#include "game/catalogue/WheelName.h"

#include <vector>

namespace fc {

namespace ui {
class Text;
} // namespace ui

/// The rims of the car in use, cheapest first, with the one fitted and the one on show: what the rims tab and the
/// stand-alone rims screen both offer. The one on show is put on the showroom's car.
class RimChoice {
public:
    /// The labels whose objects it shows and hides: the badge of the fitted rim is the parent of `selectedText`, the
    /// select button that of `selectText`, and the buy group two levels above `buyText`.
    struct Labels {
        Ref<ui::Text> selectedText, selectText, buyText, priceText;
    };

    /// Puts the captions of the badge, the select button and the buy button in the player's language.
    static void SetCaptions(const Labels& labels);

    /// Starts on the rim fitted to the car in use.
    void Reset();
    WheelName ShownWheel() const;
    /// Steps round the list and fits the rim on the showroom's car.
    void Browse(int step);
    /// Fits the rim on show when the car owns it; false otherwise.
    bool Select();
    /// Buys the rim on show for coins, the wallet saved with it, and fits it; false when owned or too dear.
    bool Buy();
    /// Shows the fitted badge, the select button or the buy group with its price; true for the buy group.
    bool ShowButtons(const Labels& labels);
    /// Puts the rim on show back on the showroom's car when it has another, which it ignores while it loads.
    void KeepShowroomInStep() const;
    /// The fitted rim is on show again.
    void ShowFitted();

    int CurrentWheelIndex() const { return currentWheelIndex; }
    int SelectedWheelIndex() const { return selectedWheelIndex; }
    int WheelValue() const { return wheelValue; }

private:
    std::vector<WheelName> sortedWheels;
    int nrOfWheels = 0;
    int currentWheelIndex = 0;
    int selectedWheelIndex = 0;
    int wheelValue = 0;
};

} // namespace fc
