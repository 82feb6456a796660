#pragma once

#include "engine/core/Color.h"
#include "game/core/screens/GenericPopup.h"

namespace fc {

class ChallengeScript;
class ChallengesManager;
class MyButton;
class TimeManager;
namespace ui {
class ScrollView;
class Text;
} // namespace ui

/// The daily and the lifetime challenges, in two tabs, with the countdown to the next daily set. A row whose goal is
/// met pays its prize in money when tapped.
class ChallengesPopup final : public GenericPopup {
public:
    static constexpr float kCountdownIntervalSeconds = 0.3f;

    ChallengesPopup();

    /// The caption colours of the chosen tab and of the other.
    Color activeColor, inactiveColor;
    /// The list; its first child is the row template, which stays hidden.
    Ref<GameObject> challengesHolder;
    Ref<ChallengeScript> challengeElement;
    /// The tabs, lit while chosen.
    Ref<MyButton> dailyButtonImage, lifetimeButtonImage;
    Ref<GameObject> dailyButtonNotificationImage, lifetimeButtonNotificationImage;
    Ref<ui::Text> titleText, dailyText, lifetimeText, remainingTimeDailyChallenges;
    Ref<ui::ScrollView> scrollBar;

    void Start() override;
    void OnDestroy() override;
    void PerformClickActions(GameObject& button, int id) override;

    void SetButtonsState(bool dailyIsActive);
    void RefreshChallenges(bool dailyIsActive);
    void CheckForNotifications();
    void ShowRemainingTime();
    bool DailyTabIsActive() const { return dailyTabIsActive; }

private:
    void ShowTab(bool daily);
    void SetScroolRectDimmension();
    void StartCountdown();
    void ClaimDaily(GameObject& row);
    void ClaimLifetime(GameObject& row);
    void ChallengesManager_onDailyChallengesReset(const std::string& name);
    /// A fresh copy of the row template, shown.
    ChallengeScript& NewRow(std::string name);

    Ref<ChallengesManager> challengesManager;
    Ref<TimeManager> challengesTimeManager;
    bool dailyTabIsActive = true;
    /// Where the list stood before it was rebuilt, as its bar shows it (1 at the top).
    float lastScrollbar = 1;
};

} // namespace fc
