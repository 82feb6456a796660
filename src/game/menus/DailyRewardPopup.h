#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/screens/GenericPopup.h"

#include <array>

namespace fc {

class DailyButtonScript;
class DailyRewardManager;
class TimeManager;
namespace ui {
class Text;
}

/// The daily reward's calendar of twelve days: the days claimed, the one that may be claimed or counts down to its
/// turn, and those to come.
class DailyRewardPopup final : public GenericPopup {
public:
    static constexpr int kDays = 12;
    static constexpr float kCountdownIntervalSeconds = 0.3f;

    DailyRewardPopup();

    Ref<ui::Text> titleText;
    /// The tile template, the first child of the tile grid; it stays hidden.
    Ref<DailyButtonScript> dayButtonPrefab;
    /// The first is the car day's picture.
    std::vector<ui::Sprite> carRewardSprite;
    /// By day, from day 1; the remote configuration may change them.
    std::array<int, kDays> dollarsPrizes{1000, 1500, 2000, 2500, 3000, 3500, 0, 10000, 15000, 20000, 30000, 40000};
    std::array<int, kDays> coinsPrizes{0, 0, 0, 0, 0, 0, 0, 500, 700, 900, 1500, 2000};

    void Start() override;
    void OnDestroy() override;
    void PerformClickActions(GameObject& button, int id) override;

    void UpdateButtonStates();
    void ShowRemainingTime();
    DailyButtonScript* CurrentDay() const { return currentDayScript.Get(); }

private:
    void Claim(DailyButtonScript& tile);
    void DailyRewardPopup_onDailyRewardReady(const std::string& name);
    /// The tiles in calendar order.
    std::vector<DailyButtonScript*> Tiles() const;
    /// The day of the cycle, from 1, that brings the car.
    static int CarDay();

    Ref<DailyButtonScript> currentDayScript;
    Ref<TimeManager> dailyRewardTimeManager;
    Ref<DailyRewardManager> dailyRewardManager;
};

} // namespace fc
