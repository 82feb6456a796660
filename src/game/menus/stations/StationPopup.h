#pragma once

#include "game/core/screens/GenericPopup.h"

namespace fc {

class MyButton;
namespace ui {
class Text;
}

/// What the refill, repair and wash popups share: they open over the paused HUD, sell one service for money or a
/// rewarded video, and save the game when they go. The back key does what their "CloseButton" does.
class StationPopup : public GenericPopup {
public:
    Ref<MyButton> watchVideoButton;

    void Start() override;
    void OnDestroy() override;

protected:
    /// What "CloseButton" and the back key do.
    virtual void CloseButtonPressed() = 0;
    void BackButtonPresssed() override { CloseButtonPressed(); }
    /// Each button makes a sound of its own: a click, or that of the service.
    void TapButtonSound() override {}

    /// Shows a rewarded video and runs `onComplete` once it has been watched to the end.
    void WatchVideo(std::function<void()> onComplete);
    /// Takes the price, in coins or money, and does the service, saved as one batch, and tells the analytics which
    /// item was sold. False, with nothing done, when the wallet is short.
    static bool Sell(int price, bool inCoins, std::string_view item, const std::function<void()>& service);
    /// Leaves the level for the title screen in the garage. Only the first call counts: it answers true.
    bool LeaveForGarage();

    /// A price as the player's language writes numbers; passes over a missing label.
    static void SetPrice(ui::Text* label, int price);

private:
    bool leaving = false;
};

} // namespace fc
