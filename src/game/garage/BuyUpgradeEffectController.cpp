/*
 * Animates the purchase of a car upgrade: the stats count up, their gains count down to 0, an
 * arrow climbs and the level captions move on by one. `SetData` must come first, as it sets the
 * stats, the gain and the level that a run starts from. `BuyUpgradeVisualEffect` builds one
 * sequence, and `Completed` then advances the level and the base stats and starts the next run if
 * purchases are waiting.
 */
#include "game/garage/BuyUpgradeEffectController.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/catalogue/upgrades/CarUpgradesTypes.h"
#include "game/core/text/TextLoaderManager.h"

#include <cmath>

namespace fc {
namespace {

// How far the arrow climbs from its resting height of 0, and how far below it reappears, in local
// units.
constexpr float kArrowRise = 120;
constexpr float kShrunkGain = 0.7f;
constexpr float kSwollenLevel = 1.25f;
/// A physics step, for a caption that must change just after another.
constexpr float kStepSeconds = 0.02f;

std::string LevelCaption(int level) {
    return TextLoaderManager::GetText("LevelNumber", std::to_string(level));
}

void SetText(const Ref<ui::Text>& label, std::string text) {
    if (label)
        label->text = std::move(text);
}

void SetActive(GameObject* object, bool active) {
    if (object != nullptr)
        object->SetActive(active);
}

template <class T>
GameObject* ObjectOf(const Ref<T>& widget) {
    // A widget that isn't set gives null, which `SetActive` passes over.
    return widget ? &widget->Owner() : nullptr;
}

} // namespace

void BuyUpgradeEffectController::SetData(Stats currentStats, Stats gain, int level) {
    // Drops a run in progress together with all waiting ones, so none of them can add to the new
    // data.
    sequenceRunning = false;
    upgradeSequence.Kill();
    baseStats = currentStats;
    settledStats.clear();
    schedueledRuns = 0;
    gainPerLevel = gain;
    currentLevelVal = level;
}

Tween BuyUpgradeEffectController::Count(const Ref<ui::Text>& label, int from, int to) const {
    // The label must be set here; the callback checks its own reference again because it runs
    // later. Rounding keeps a value such as 199.9999 from showing as 199.
    return Tween::Value(*label, static_cast<float>(from), static_cast<float>(to), moveArrowTime, [label](float value) {
        if (label)
            label->text = FormatNumber(static_cast<int>(std::lround(value)));
    });
}

Stats BuyUpgradeEffectController::SettledStats() const {
    // Stats that are queued take precedence over the sum of base and gain.
    if (!settledStats.empty())
        return settledStats.front();
    return {baseStats.Power + gainPerLevel.Power, baseStats.Torque + gainPerLevel.Torque};
}

void BuyUpgradeEffectController::BuyUpgradeVisualEffect() {
    // A call during a run is counted and restarts the sequence at the same level, since
    // `currentLevelVal` moves on only in `Completed`.
    if (sequenceRunning)
        ++schedueledRuns;
    upgradeSequence.Kill();
    sequenceRunning = true;

    const float t = moveArrowTime;
    // True for the run that reaches the highest tier, after which there is no next level to
    // announce.
    const bool topLevel = currentLevelVal == kMaxUpgradeTier - 1;
    const int level = currentLevelVal;
    SetText(currentLevel, LevelCaption(level));
    SetText(nextLevel, LevelCaption(level + 1));

    // Everything joins the sequence at its start, and waits for its own moment with a delay.
    upgradeSequence = Tween::Sequence(*this);
    // An empty tween of length 0 that gives the later joins a common starting point.
    upgradeSequence.Append(Tween::Progress(*this, 0, [](float) {}));
    const auto at = [&](float start, Tween tween) { upgradeSequence.Join(tween.SetDelay(start)); };
    // Actions must capture by value, as they run after this function has returned. `at` and `call`
    // themselves are used only inside it.
    const auto call = [&](float start, std::function<void()> action) {
        at(start, Tween::Progress(*this, 0, [](float) {}).OnComplete(std::move(action)));
    };

    if (upgradeArrow) {
        GameObject& arrow = upgradeArrow->Owner();
        const Vec3 from = arrow.LocalPosition();
        at(0, Tween::LocalMove(arrow, {from.x, kArrowRise, from.z}, t).SetEase(moveTween));
    }
    const Stats settled = SettledStats();
    const auto gain = [&](const Ref<ui::Text>& value, const Ref<ui::Text>& gainLabel, float base, float perLevel,
                          float end) {
        if (value)
            at(0, Count(value, static_cast<int>(base), static_cast<int>(end)).SetEase(moveTween));
        if (gainLabel) {
            at(0, Count(gainLabel, static_cast<int>(perLevel), 0).SetEase(moveTween));
            at(0, Tween::Scale(gainLabel->Owner(), Vec3{kShrunkGain}, t).SetEase(moveTween));
            // On the last run the gain labels are hidden at `t`, so they don't grow back.
            if (!topLevel)
                at(t, Tween::Scale(gainLabel->Owner(), Vec3{1}, t / 3).SetEase(Ease::OutCubic));
        }
    };
    gain(horsePower, horsePowerGain, baseStats.Power, gainPerLevel.Power, settled.Power);
    gain(torque, torqueGain, baseStats.Torque, gainPerLevel.Torque, settled.Torque);
    if (nextLevel) {
        // The caption swells during the last third of the climb, peaks at `t`, when its text
        // changes, and then shrinks back.
        at(2 * t / 3, Tween::Scale(nextLevel->Owner(), Vec3{kSwollenLevel}, t / 3).SetEase(Ease::InCubic));
        at(t, Tween::Scale(nextLevel->Owner(), Vec3{1}, t / 3).SetEase(Ease::OutCubic));
    }

    // The turning point. From level 2 the captions read 2 and 3; now the next one becomes 4, and
    // the current one follows a step later as 3.
    call(t, [this, topLevel, level] {
        if (!topLevel)
            SetText(nextLevel, LevelCaption(level + 2));
        // Drops the arrow below its resting place, from where the move joined further down lifts
        // it to 0 by `2 * t`.
        if (upgradeArrow)
            upgradeArrow->Owner().SetLocalPosition({0, -kArrowRise, 0});
        // Shows one child for each level reached: from level 2, the first three.
        if (levelsContainer)
            for (int i = 0; i < levelsContainer->ChildCount(); ++i)
                levelsContainer->Child(i).SetActive(i < level + 1);
        if (topLevel)
            for (GameObject* object :
                 {ObjectOf(upgradeArrow), ObjectOf(currentLevel), ObjectOf(horsePowerGain), ObjectOf(torqueGain)})
                SetActive(object, false);
    });
    if (!topLevel) {
        if (upgradeArrow)
            at(t, Tween::LocalMove(upgradeArrow->Owner(), {0, 0, 0}, t).SetEase(moveTween));
        call(t + kStepSeconds, [this, level] { SetText(currentLevel, LevelCaption(level + 1)); });
    }
    upgradeSequence.OnComplete([this] { Completed(); });
}

void BuyUpgradeEffectController::Completed() {
    sequenceRunning = false;
    ++currentLevelVal;
    // The labels have counted down to 0, so the full gain is written back for the next run.
    SetText(horsePowerGain, std::to_string(static_cast<int>(gainPerLevel.Power)));
    SetText(torqueGain, std::to_string(static_cast<int>(gainPerLevel.Torque)));
    // Must come before the pop, as it reads the front of the queue. The run counted towards these
    // same stats, so the next one starts from the numbers on screen.
    baseStats = SettledStats();
    if (!settledStats.empty())
        settledStats.pop_front();
    if (currentLevelVal == kMaxUpgradeTier) {
        SetActive(horsePowerAdd.Get(), false);
        SetActive(torqueAdd.Get(), false);
    }
    // Comes last, because the new run reads the level and the base stats updated above.
    if (schedueledRuns > 0) {
        --schedueledRuns;
        BuyUpgradeVisualEffect();
    }
}

} // namespace fc
