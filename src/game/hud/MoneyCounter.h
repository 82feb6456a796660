#pragma once

namespace fc {

/// The HUD's balance, which runs towards a new amount and lands on it at the latest a second after the change.
class MoneyCounter {
public:
    /// Shows the amount at once.
    void Reset(int amount);
    /// Call every frame with the player's balance; true when the amount shown has changed.
    bool Update(int balance, float deltaTime);
    int Shown() const { return currentDisplayedMoney; }

private:
    int targetMoney = 0;
    int currentDisplayedMoney = 0;
    /// Seconds.
    float countMoneyDuration = 0.5f;
    /// Seconds since the last change, up to 1.
    float countProgress = 0.5f;
};

} // namespace fc
