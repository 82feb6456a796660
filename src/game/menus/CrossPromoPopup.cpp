/*
 * Shows the promo's picture as a button that reports the tap, opens the promo's link and closes
 * the popup.
 */
#include "game/menus/CrossPromoPopup.h"

#include "engine/ui/widgets/Image.h"
#include "game/outreach/CrossPromo.h"
#include "game/outreach/ExternalLinks.h"

namespace fc {

CrossPromoPopup::CrossPromoPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("BG", [this] {
        CrossPromo& promo = *CrossPromo::Instance();
        promo.CrossPromoClicked();
        ExternalLinks::Open(promo.GetUrl());
        ClosePopup();
    });
}

void CrossPromoPopup::Start() {
    GenericPopup::Start();
    // Without a promo picture the background keeps the sprite it already has.
    if (ui::Sprite picture = CrossPromo::Instance()->GetImage(); picture && backgroundImage)
        backgroundImage->sprite = std::move(picture);
}

} // namespace fc
