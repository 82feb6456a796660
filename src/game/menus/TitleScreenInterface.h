#pragma once

#include "game/core/screens/GenericInterfaceController.h"

namespace fc {

class FpsCounter;
class TopBarTitleScreen;
namespace ui {
class Text;
}

/// The first screen of a run, and the hub between drives: the ways into the game, and on each arrival the first
/// one-off popup that applies.
class TitleScreenInterface final : public GenericInterfaceController {
public:
    TitleScreenInterface();

    Ref<TopBarTitleScreen> topBar;
    Ref<ui::Text> careerText, multiplayerText, freeRideText, dailyRewardsText, challangesText;
    Ref<GameObject> challengesNotificationImage, dailyRewardNotificationImage;
    /// Hidden: the title screen is where the way back ends.
    Ref<GameObject> backButton;
    Ref<FpsCounter> fpsCounter;

    /// Whether the next arrival asks for an interstitial: at the start of a run, and after a drive left from the
    /// pause menu.
    static bool ShowInterstitial();
    static void SetShowInterstitial(bool show);

    void Start() override;
    void RefreshUI();
    /// The daily reward's badge.
    void CheckForNotifications();
    /// The challenges' badge: something to claim among today's challenges or the lifetime ones.
    void CheckForDailyRewards();
    void StartFPSCounter();
    void EnableButtons() override;
    void DisableButtons() override;
    void PopupIsActive(GenericPopup& popupScript) override;

protected:
    /// The arrival chain: exactly one step acts.
    void MakeActions() override;
    void PopupWasClosed(const std::string& name) override;

private:
    /// Swaps to another screen, dropping the frame-rate probe first.
    void LeaveFor(GUIInterfaceNames screen);
    void DestroyFpsCounter();
    /// Until the player has founded a company, the first step of each arrival.
    bool AskToFoundCompany();
    bool ShowUpdateNotice();
    bool AskForRating();
    bool ShowCrossPromotion();
    /// The game was opened from the reminder that the daily reward is ready.
    bool ShowRemindedReward();

    bool companyAsked = false;
};

} // namespace fc
