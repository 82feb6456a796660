#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Text;
}

/// The first drive's choice of the on-screen controls. Each layout's button is named after it.
class ControlSelectPopup final : public GenericPopup {
public:
    Ref<ui::Text> title;

    void Start() override;
    void PerformClickActions(GameObject& button, int id) override;
};

} // namespace fc
