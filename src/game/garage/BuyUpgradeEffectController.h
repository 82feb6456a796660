#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

#include <deque>

namespace fc {

namespace ui {
class Image;
class Text;
} // namespace ui

/// Power and torque, as the performance tab shows them.
struct Stats {
    float Power = 0;
    float Torque = 0;
};

/// The level-up of the performance tab: the arrow flies up, power and torque count up by one level's gain, the gains
/// count down to nothing, and the next level's caption swells. A purchase during a run starts the run again and
/// queues one more, so that every purchase ends as one whole run.
class BuyUpgradeEffectController final : public Component {
public:
    Ref<ui::Text> currentLevel, nextLevel, horsePower, horsePowerGain, torque, torqueGain;
    Ref<GameObject> horsePowerAdd, torqueAdd;
    Ref<ui::Image> upgradeArrow;
    /// Its children are the level marks.
    Ref<GameObject> levelsContainer;
    /// Seconds: the length of the first half of a run.
    float moveArrowTime = 0.5f;
    Ease moveTween = Ease::OutCubic;

    /// What the next run starts from. Stops a run where it stands.
    void SetData(Stats currentStats, Stats gain, int level);
    /// The figures that the run of the purchase about to start ends on: the car's own after it. One level's gain is
    /// rounded up, so counting by it alone would drift from them over several levels.
    void SettleAt(Stats figures) { settledStats.push_back(figures); }
    void BuyUpgradeVisualEffect();

    bool IsRunning() const { return sequenceRunning; }
    int Level() const { return currentLevelVal; }

private:
    void Completed();
    /// Where the current run ends.
    Stats SettledStats() const;
    /// Counts a label from one whole number to another, with thousands separators.
    Tween Count(const Ref<ui::Text>& label, int from, int to) const;

    Tween upgradeSequence;
    int currentLevelVal = 0;
    Stats baseStats;
    Stats gainPerLevel;
    /// One for each purchase whose run has not yet ended, oldest first.
    std::deque<Stats> settledStats;
    bool sequenceRunning = false;
    int schedueledRuns = 0;
};

} // namespace fc
