/*
 * Runs the offer to double a reward: the watch button asks for a rewarded video, the video's
 * completion raises an event for whoever pays the reward, and then the closing animation is
 * triggered. The close button goes straight to that animation, without raising the event.
 */
#include "game/menus/DoubleRewardsComponent.h"
#include "game/core/text/NumberFormat.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/AdsManager.h"

#include <exception>

namespace fc {
using widgets::SetText;

void DoubleRewardsComponent::OnCreate() {
    if (watchAdButton)
        watchAdButton->onClick.Add(this, [this] { OnWatchAdButtonClicked(); });
    if (closeButton)
        closeButton->onClick.Add(this, [this] { Close(); });
}

void DoubleRewardsComponent::OnEnable() {
    if (watchAdButton)
        watchAdButton->interactable = true;
    SetText(doubleRewardsText, TextIds::DoubleRewards);
    SetText(watchAdText, TextIds::WatchAd);
    SetText(watchAnAdGetText, TextIds::WatchAdDoubleRewards);
}

void DoubleRewardsComponent::SetRewardAmount(int reward) {
    SetText(moneyText, FormatNumber(reward));
}

void DoubleRewardsComponent::OnWatchAdButtonClicked() {
    // Disabled before the video is requested, so a second press cannot ask for another; enabling
    // the component turns it on again.
    if (watchAdButton)
        watchAdButton->interactable = false;
    AdsManager::ShowRewardedVideo(this, [this] {
        try {
            RewardedVideoCompleted.Raise();
        } catch (const std::exception& error) {
            // A listener that throws is logged here, and the early return leaves the offer on
            // screen.
            Log::Error("The doubled reward failed: {}", error.what());
            return;
        }
        Close();
    });
}

void DoubleRewardsComponent::Close() {
    if (levelCompleteAnimator)
        levelCompleteAnimator->SetTrigger(kCloseTrigger);
}

} // namespace fc
