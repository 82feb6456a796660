#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/util/ComponentSingleton.h"

namespace fc {

namespace services {
struct WebResponse;
}

class GenericInterfaceController;

/// Advertises another of our games on the title screen: at most once a run, and five times for each game.
class CrossPromo final : public Util::ComponentSingleton<CrossPromo> {
public:
    /// The first call starts the download, if `services.json` names a promotion.
    void Initialize();

    bool IsReadyToShow() const;
    /// Opens the popup and counts a showing.
    void ShowCrossPromoPopup(GenericInterfaceController* parent);
    /// Empty when no picture is stored.
    ui::Sprite GetImage() const;
    std::string GetUrl() const;
    /// Ends the showings of this game.
    void CrossPromoClicked();
    int GetNumberOfGameEntries() const;
    bool GameChanged(std::string_view newName) const;

private:
    struct Promotion {
        std::string gameName;
        std::string gameUrl;
    };

    void OnText(const services::WebResponse& response);
    void OnPicture(const Promotion& promotion, const services::WebResponse& response);

    bool initialized = false;
    bool ready = false;
};

} // namespace fc
