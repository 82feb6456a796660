#include "game/hud/MoneyCounter.h"

#include "engine/core/Math.h"

namespace fc {

void MoneyCounter::Reset(int amount) {
    targetMoney = currentDisplayedMoney = amount;
}

bool MoneyCounter::Update(int balance, float deltaTime) {
    if (balance != targetMoney) {
        targetMoney = balance;
        countProgress = 0;
    }
    if (currentDisplayedMoney == targetMoney)
        return false;
    // A second after the change the time left is nothing, and the count lands on the balance.
    const float timeLeft = countMoneyDuration * Clamp01(1 - countProgress);
    const float share = timeLeft > 0 ? Clamp01(deltaTime / timeLeft) : 1;
    const auto shown = static_cast<float>(currentDisplayedMoney);
    currentDisplayedMoney = static_cast<int>(shown + (static_cast<float>(targetMoney) - shown) * share);
    countProgress = Clamp01(countProgress + deltaTime);
    return true;
}

} // namespace fc
