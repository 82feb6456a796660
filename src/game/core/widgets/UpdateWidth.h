#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Widens a row to its content and a margin, a frame after it has been filled.
class UpdateWidth : public Component {
public:
    void Start() override;

private:
    Routine ForceUpdate();
};

} // namespace fc
