#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Text;
}

/// Asks before the game closes, and shows the studio's other games on the way out.
class ExitPopup final : public GenericPopup {
public:
    struct OtherGame {
        /// The button that opens its store page.
        std::string_view button;
        /// Its name in the analytics, and the key of its store page among the links.
        std::string_view gameName;
    };
    static constexpr OtherGame kOtherGames[] = {{"MoreGamesRoadwiseButton", "lesson_run"},
                                                {"MoreGamesGliderButton", "patrol_run"},
                                                {"MoreGamesHaulerButton", "hauler_run"}};

    ExitPopup();

    Ref<ui::Text> titleText;
    Ref<ui::Text> moreGamesText;
    Ref<ui::Text> exitText;

    void Start() override;
};

} // namespace fc
