#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Text;
}

/// Who made the game, and the way to the studio's pages.
class AboutPopup final : public GenericPopup {
public:
    static constexpr std::string_view kStudioName = "KERBSIDE";

    AboutPopup();

    Ref<ui::Text> privacyPolicyText;
    Ref<ui::Text> studioNameText;
    Ref<ui::Text> youtubeText;
    Ref<ui::Text> versionText;

    void Start() override;
};

} // namespace fc
