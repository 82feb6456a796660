/*
 * Declares a control that turns accepted pointer clicks into an event.
 */
#pragma once

#include "engine/ui/widgets/Control.h"

namespace fc::ui {

class Button : public Control {
public:
    Button();

    Event<> onClick;

    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace fc::ui
