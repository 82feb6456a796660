#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

/// Covers the screen while the level moves on to the next hour, and closes itself.
class LightMapSwitchPopup final : public GenericPopup {
public:
    void EnablePopup() override;
};

} // namespace fc
