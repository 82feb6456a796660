/*
 * Draws one day's tile and remembers the prize behind it. One of the two initializers sets the
 * prize and chooses which groups are visible, and the state setter then picks colours, caption and
 * the extra text line for the day's state. The tile decides nothing about time or claiming: its
 * owner sets the state, feeds it the countdown text and reads the prize back.
 */
#include "game/menus/DailyButtonScript.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/input/MyButton.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
using widgets::SetColor;
using widgets::SetText;
using widgets::Show;

void DailyButtonScript::Initialize(int coinsValue, int dollarsValue) {
    SetText(coinsValueText, FormatNumber(coinsValue));
    SetText(dollarsvalueText, FormatNumber(dollarsValue));
    Show(rewardImage, false);
    prizeValue.dollars = dollarsValue;
    prizeValue.coins = coinsValue;
    // The two groups are judged separately, so 0 coins and 1000 dollars shows the dollars alone.
    Show(coinsGroup, coinsValue != 0);
    Show(dollarsGroup, dollarsValue != 0);
}

void DailyButtonScript::Initialize(ui::Sprite image, CarName carName) {
    // Both amounts are zeroed, so claiming this tile adds no money or coins of its own.
    prizeValue = {0, 0, carName};
    if (rewardImage) {
        rewardImage->sprite = std::move(image);
        Show(rewardImage, true);
    }
    Show(coinsGroup, false);
    Show(dollarsGroup, false);
}

void DailyButtonScript::SetState(DayState state, int number) {
    currentState = state;
    dayNumber = number;
    // The tile can be pressed only while its prize is ready, which keeps the other states from
    // being claimed by a tap.
    if (auto* button = Owner().GetComponent<MyButton>())
        button->interactable = state == DayState::ReadyToClaim;
    std::string caption = TextLoaderManager::GetText("DayNumber", std::to_string(number));
    // The future day's look is the default; the current day keeps these colours and differs by
    // showing the time.
    Color title = futureDayTitleColor;
    Color prize = futureDayTitleColor;
    Color background = futureDaySprite;
    bool showTime = false;
    bool showClaimed = false;
    switch (state) {
        case DayState::Past:
            background = pastDatSprite;
            showClaimed = true;
            if (claimedText) {
                claimedText->text = TextLoaderManager::GetText(TextIds::Claimed);
                claimedText->color = pastDayTitleColor;
            }
            title = pastDayTitleColor;
            prize = pastDayPrizeColor;
            break;
        case DayState::ReadyToClaim:
            background = readyToClaimSprite;
            showTime = true;
            if (timeText) {
                timeText->text = "00:00:00";
                timeText->color = readyToClaimTitleColor;
            }
            title = readyToClaimTitleColor;
            prize = readyToClaimPrizeColor;
            caption = TextLoaderManager::GetText(TextIds::Claim);
            break;
        case DayState::CurrentDay:
            showTime = true;
            // Only the colour is set here, as the text arrives through UpdateTime.
            if (timeText)
                timeText->color = futureDayTimeColor;
            break;
        case DayState::FutureDay:
            showClaimed = true;
            if (claimedText) {
                claimedText->text = "-";
                claimedText->color = pastDayTitleColor;
            }
            break;
    }
    if (bgImage)
        bgImage->color = background;
    Show(timeText, showTime);
    Show(claimedText, showClaimed);
    SetText(dayNumberText, std::move(caption));
    SetColor(dayNumberText, title);
    SetColor(coinsValueText, prize);
    SetColor(dollarsvalueText, prize);
}

void DailyButtonScript::UpdateTime(const std::string& time) {
    SetText(timeText, time);
}

} // namespace fc
