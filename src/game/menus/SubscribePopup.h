#pragma once

#include "game/core/screens/GenericPopup.h"
#include "game/core/state/SavedGameProperties.h"

namespace fc {

namespace ui {
class Text;
}

/// Coins, once for each of the studio's three social pages that the player visits.
class SubscribePopup final : public GenericPopup {
public:
    /// What one page shows: an offer while its reward is still to be had, and a plain link afterwards.
    struct Page {
        Ref<GameObject> rewardHolder;
        Ref<ui::Text> rewardText;
        Ref<ui::Text> prizeText;
        Ref<GameObject> plainHolder;
        Ref<ui::Text> plainText;
        Ref<ui::Text> title;
    };

    SubscribePopup();

    /// Coins for each page, once.
    int prize = 30;
    Page youtube, instagram, facebook;
    Ref<ui::Text> titleText;

    void Start() override;

private:
    void Reward(FreeCoinsCategory category, std::string_view platform);
    void Visit(FreeCoinsCategory category, std::string_view platform, const std::string& url);
};

} // namespace fc
