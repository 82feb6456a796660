/*
 * Covers a change of content in two halves and reports the end of each through a static event. The
 * opening half plays the old screen's hide animation or fades a loading screen in; the closing
 * half fades that screen out, or ends at once if the hide animation was chosen. The opening half
 * records this choice in useAnimation, which the closing half reads and then clears.
 */
#include "game/core/screens/LoadingAnimationManager.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/core/util/TweenManager.h"

namespace fc {

void LoadingAnimationManager::StartInterfaceTransition(GameObject* interfaceToDestroy, InterfaceLoadingType direction,
                                                       std::string_view loadingPrefabName) {
    // A loading screen that is still up, or fading out, gives way.
    fade.Kill();
    // Read before the old loading screen is destroyed, so that the new one carries on from the
    // same opacity: if the old one had reached 0.4, the new one fades from 0.4 to 1.
    const float coveredSoFar = loadingPrefab ? loadingPrefab->Require<ui::CanvasGroup>().alpha : 0;
    Destroy(std::exchange(loadingPrefab, nullptr));

    useAnimation = direction == InterfaceLoadingType::UseInterfaceAnimation;
    if (useAnimation) {
        HideScreen(interfaceToDestroy);
    } else {
        LoadPrefab(loadingPrefabName);
        Fade(coveredSoFar, 1, TriggerPositiveTransitionDoneEvent);
    }
}

void LoadingAnimationManager::HideScreen(GameObject* screen) {
    Animator* animator = screen ? screen->GetComponent<Animator>() : nullptr;
    // With no screen or no animator there is no animation to wait for, so the opening half ends
    // inside this call. Listeners must therefore be in place before the transition starts.
    if (!animator) {
        TriggerPositiveTransitionDoneEvent();
        return;
    }
    AnimatorManager::onDoneAnimation.Add(this, &LoadingAnimationManager::ContinueAnimation);
    animator->SetTrigger(AnimatorManager::kHideTrigger);
}

void LoadingAnimationManager::ContinueAnimation(std::string_view state) {
    if (state != AnimatorManager::kHideState)
        return;
    AnimatorManager::onDoneAnimation.RemoveAll(this);
    TriggerPositiveTransitionDoneEvent();
}

void LoadingAnimationManager::LoadPrefab(std::string_view loadingPrefabName) {
    // The root object's own canvas outlasts the scene change that the loading screen is there to cover.
    GameObject* canvas = Owner().FindChild("LoadingCanvas");
    loadingPrefab =
        Instantiate("Loading/" + std::string(loadingPrefabName), canvas ? canvas : GameObject::Find("PopupCanvas"));
}

void LoadingAnimationManager::ContinueInterfaceTransition() {
    if (useAnimation)
        MakeNegativeTransition();
    else
        Fade(1, 0, [this] { MakeNegativeTransition(); });
}

void LoadingAnimationManager::Fade(float from, float to, std::function<void()> done) {
    fade.Kill();
    // Applied at once, so that a new loading screen does not show at its template's opacity before
    // the tween first updates.
    UpdateAlpha(from);
    fade = TweenManager::ValueTo(Owner(), from, to, timeForTween, [this](float alpha) { UpdateAlpha(alpha); });
    fade.OnComplete(std::move(done));
}

void LoadingAnimationManager::UpdateAlpha(float alpha) {
    // Without a loading screen the fade still runs and calls its completion, so the transition
    // goes on.
    if (loadingPrefab)
        loadingPrefab->Require<ui::CanvasGroup>().alpha = alpha;
}

void LoadingAnimationManager::MakeNegativeTransition() {
    // The state is cleared before the event is raised, because a listener may start the next
    // transition from it; clearing afterwards would wipe out that transition's choice and loading
    // screen.
    useAnimation = false;
    Destroy(std::exchange(loadingPrefab, nullptr));
    TriggerNegativeTransitionDoneEvent();
}

} // namespace fc
