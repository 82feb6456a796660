/*
 * Slides a panel between its hidden and shown positions and switches its object on before the
 * slide in and off after the slide out. Show and Hide share one tween through SlideTo, so a new
 * slide replaces the one under way.
 */
#include "game/garage/VisualPanel.h"

#include "engine/ui/Rect.h"
#include "game/core/GameManager.h"

namespace fc {

GameStatusTracker& VisualPanel::GameStatus() {
    return GameManager::Instance()->GameStatus();
}

SoundLoaderManager& VisualPanel::SoundLoader() {
    return GameManager::Instance()->SoundLoader();
}

AssetsLoaderManager& VisualPanel::AssetsLoader() {
    return GameManager::Instance()->AssetsLoader();
}

void VisualPanel::OnCreate() {
    rect = Owner().GetOrAddComponent<ui::Rect>();
    rect->offset = startPosition;
}

void VisualPanel::Show() {
    shown = true;
    Owner().SetActive(true);
    SlideTo(endPosition, false);
}

void VisualPanel::Hide() {
    // Runs while IsShown still answers true, and before the slide out starts.
    Revert();
    shown = false;
    SlideTo(startPosition, true);
}

void VisualPanel::SlideTo(Vec2 position, bool deactivateAtEnd) {
    // Stopped, not completed: a slide out that is cut short must not switch the panel off after all.
    animationTween.Kill();
    if (!rect)
        return;
    // Starts from the present offset, so a panel turned round in mid-slide does not jump.
    animationTween = Tween::Field(*rect, rect->offset, position, animationDuration);
    if (deactivateAtEnd)
        animationTween.OnComplete([this] { Owner().SetActive(false); });
}

} // namespace fc
