#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Image;
}

/// One of the studio's other games, as a picture to tap.
class CrossPromoPopup final : public GenericPopup {
public:
    CrossPromoPopup();

    Ref<ui::Image> backgroundImage;

    void Start() override;
};

} // namespace fc
