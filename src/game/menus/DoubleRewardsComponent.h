#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace fc {

class Animator;
namespace ui {
class Button;
class Text;
} // namespace ui

/// The offer inside the ride's result to double the money for a rewarded video. It goes away by its animation, once
/// the video has been watched or the player has turned it down.
class DoubleRewardsComponent final : public Component {
public:
    /// The trigger of the animation that puts the offer away.
    static constexpr const char* kCloseTrigger = "CloseDoubleReward";

    Ref<Animator> levelCompleteAnimator;
    Ref<ui::Text> doubleRewardsText, watchAnAdGetText, watchAdText, moneyText;
    Ref<ui::Button> watchAdButton, closeButton;
    /// After a video has been watched to the end.
    Event<> RewardedVideoCompleted;

    void OnCreate() override;
    void OnEnable() override;
    void SetRewardAmount(int reward);
    void OnWatchAdButtonClicked();
    void Close();
};

} // namespace fc
