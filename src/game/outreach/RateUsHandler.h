#pragma once

#include "engine/scene/Component.h"

namespace fc {

class RateUsHandler final : public Component {
public:
    /// Asks for a review. Whether the player is shown anything is up to the platform.
    void ShowNativeRateUs();
};

} // namespace fc
