/*
 * Shows the balance and the rating, and opens the player's statistics with the host screen as
 * their owner. The rating's fill is set once, in `Start`, whereas `RefreshTopBar` can be called
 * whenever the balance changes.
 */
#include "game/menus/TopBarGarage.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/StatisticsPopup.h"

namespace fc {
using widgets::SetText;

TopBarGarage::TopBarGarage() {
    OnClick("ProfileButton", [this] {
        PlaySound(SoundNames::ButtonClick);
        // Chosen before the load, because the popup takes its panel from this setting.
        StatisticsPopup::SetDefaultPanel(StatisticsPopup::kPlayerPanel);
        AssetsLoader().Load(EnumName(PopupNames::StatisticsPopup), connectedInterface.Get());
    });
}

// A fifth for each point, plus 0.0075 for each: a rating of 4 gives 0.8 + 0.03 = 0.83, and 5 gives
// 1.0375.
float TopBarGarage::RatingFill(float rating) {
    return rating / 5 + rating * 0.25f * 0.03f;
}

void TopBarGarage::Start() {
    GenericInterfaceController::Start();
    if (uberRating)
        uberRating->fillAmount = RatingFill(GameStatus().UberRating());
    RefreshTopBar();
}

void TopBarGarage::RefreshTopBar() {
    SetText(dollarsValueText, FormatNumber(GameStatus().TotalMoney()));
    SetText(coinsValueText, FormatNumber(GameStatus().TotalCoins()));
    if (GameObject* panel = uberRating ? uberRating->Owner().Parent() : nullptr)
        panel->SetActive(GameStatus().GameMode() == GameMode::Uber);
}

} // namespace fc
