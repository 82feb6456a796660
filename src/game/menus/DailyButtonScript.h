#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/CarName.h"
#include "game/core/state/SavedGameProperties.h"

namespace fc {

namespace ui {
class Image;
class Text;
} // namespace ui

/// What one day of the calendar gives.
struct DailyPrize {
    int dollars = 0;
    int coins = 0;
    CarName car = {};
};

/// One day's tile of the daily reward popup; its object carries the tile's `MyButton`.
class DailyButtonScript : public Component {
public:
    // The looks of the states, set by the template.
    Color pastDayTitleColor, readyToClaimTitleColor, futureDayTitleColor;
    Color pastDayPrizeColor, readyToClaimPrizeColor, futureDayTimeColor;
    Color pastDatSprite, readyToClaimSprite, futureDaySprite;

    Ref<ui::Image> bgImage, rewardImage;
    Ref<ui::Text> dayNumberText, coinsValueText, dollarsvalueText, timeText, claimedText;
    /// The groups of the coin and the money values.
    Ref<GameObject> coinsGroup, dollarsGroup;

    /// A day of money and coins; a value of 0 is not shown.
    void Initialize(int coinsValue, int dollarsValue);
    /// The car day.
    void Initialize(ui::Sprite image, CarName carName);
    void SetState(DayState state, int dayNumber);
    void UpdateTime(const std::string& time);

    DayState GetState() const { return currentState; }
    const DailyPrize& GetPrizeValue() const { return prizeValue; }
    /// The number of the day it shows, or 1 when it shows none.
    int GetDayNumber() const { return dayNumber; }

private:
    DayState currentState = DayState::FutureDay;
    DailyPrize prizeValue;
    int dayNumber = 1;
};

} // namespace fc
