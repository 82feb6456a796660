#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

class RateUsHandler;
namespace ui {
class Text;
}

/// Asks the player what he thinks of the game. Only a happy answer leads to the review, and stops the asking.
class RatePopup final : public GenericPopup {
public:
    RatePopup();

    Ref<ui::Text> headingText;
    Ref<ui::Text> greatText;
    Ref<ui::Text> needsWorkText;
    Ref<ui::Text> subtitleText;

    void Start() override;

private:
    Ref<RateUsHandler> rateUsHandler;
};

} // namespace fc
