#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

/// What the new version brings, shown once after an update.
class UpdateNewPopup final : public GenericPopup {
public:
    UpdateNewPopup() {
        OnClick("CloseButton", [this] { ClosePopup(); });
    }
};

} // namespace fc
