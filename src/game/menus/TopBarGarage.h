#pragma once

#include "game/core/screens/GenericInterfaceController.h"

namespace fc {

namespace ui {
class Image;
class Text;
} // namespace ui

/// The bar across the top of the garage-side screens: the balance, the ride-hailing rating in that mode, and the
/// profile. Popups that it opens cover its host.
class TopBarGarage final : public GenericInterfaceController {
public:
    TopBarGarage();

    Ref<ui::Text> dollarsValueText;
    Ref<ui::Text> coinsValueText;
    /// Filled by the rating; its parent is the rating panel.
    Ref<ui::Image> uberRating;
    /// Wired in the host's template.
    Ref<GenericInterfaceController> connectedInterface;
    Ref<ui::Text> companyLabel;

    /// The share of the rating image that a rating of 0 to 5 fills; above 1 shows full.
    static float RatingFill(float rating);

    void Start() override;
    /// Shows the balance, and the rating panel exactly in ride-hailing mode.
    void RefreshTopBar();

protected:
    void TapButtonSound() override {}
    void ListenForMiddleTransitionReachedEvent() override {}
    void ListenForInterfaceWasLoadedEvent() override {}
};

} // namespace fc
