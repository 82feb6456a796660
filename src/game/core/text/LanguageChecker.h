#pragma once

#include "engine/scene/Component.h"
#include "game/core/text/SuportedLanguages.h"

namespace fc {

/// For test scenes: steps through the languages, or holds the game to one.
class LanguageChecker : public Component {
public:
    bool autoChangeLanguage = true;
    int speed = 1; ///< Seconds between steps.
    SuportedLanguages currentLanguage = SuportedLanguages::EN;

    void Update() override;

private:
    void ChangeLanguage();

    int nr = 0;
};

} // namespace fc
