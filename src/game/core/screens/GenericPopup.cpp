/*
 * Runs a popup from its opening animation to its destruction. Start brings up the backdrop and
 * waits for the open state, after which the popup takes input. ClosePopup stops input, plays the
 * closing animation and waits for the close state, which leads to DestroyPopup. Both waits listen
 * to one animation event and tell its calls apart by state name.
 */
#include "game/core/screens/GenericPopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/core/util/TweenManager.h"

namespace fc {
namespace {

constexpr float kBackdropAlpha = 0.7f;

} // namespace

void GenericPopup::Start() {
    Owner().Require<Animator>().SetEnabled(true);
    // ClosePopup may have been called before Start. The animator is still enabled above, as the
    // popup is destroyed only once its closing animation is done, but the backdrop and the opening
    // steps are left out.
    if (closing)
        return;
    CreateBackdrop();
    OpenPopupSound();
    FadeBackdrop(0, kBackdropAlpha);
    AnimatorManager::onDoneAnimation.Add(this, &GenericPopup::LoadingAnimationDone);
}

void GenericPopup::CreateBackdrop() {
    PopupBg = Instantiate("Loading/PopupBg", Owner().Parent());
    if (PopupBg)
        PopupBg->SetSiblingIndex(Owner().SiblingIndex());
    UpdateAlpha(0);
}

void GenericPopup::FadeBackdrop(float from, float to) {
    TweenManager::ValueTo(Owner(), from, to, timeForTween, [this](float alpha) { UpdateAlpha(alpha); });
}

void GenericPopup::UpdateAlpha(float alpha) {
    if (PopupBg)
        PopupBg->Require<ui::CanvasGroup>().alpha = alpha;
}

void GenericPopup::LoadingAnimationDone(std::string_view state) {
    if (state != AnimatorManager::kOpenState)
        return;
    AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::LoadingAnimationDone);
    EnablePopup();
}

void GenericPopup::SetParent(GenericInterfaceController* screen) {
    parent = screen;
}

void GenericPopup::OpenPopup(PopupNames popup, PopupMetadata metaData) {
    AssetsLoader().Load(EnumName(popup), nullptr, std::move(metaData));
}

void GenericPopup::PerformBackButtonAction() {
    if (!backButtonPressed)
        BackButtonPresssed();
    backButtonPressed = true;
}

void GenericPopup::ClosePopup(bool enableScreen, std::function<void()> actionWhenPopupCloses) {
    // An empty action keeps the one from an earlier call, while the choice about the screen is
    // overwritten each time. ClosePopup(true, a) followed by ClosePopup(false) still runs a, but
    // raises no closed event.
    if (actionWhenPopupCloses)
        actionOnDestroy = std::move(actionWhenPopupCloses);
    DisablePopup();
    enableInterface = enableScreen;
    if (std::exchange(closing, true))
        return;

    FadeBackdrop(kBackdropAlpha, 0);
    // A popup closed while it is still opening must stop waiting for the open state, or reaching
    // it would enable the buttons again.
    AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::LoadingAnimationDone);
    AnimatorManager::onDoneAnimation.Add(this, &GenericPopup::EndAnimationDone);
    Owner().Require<Animator>().SetTrigger(AnimatorManager::kCloseTrigger);
    if (!closeSoundHasPlay)
        ClosePopupSound();
}

void GenericPopup::ClosePopupSound() {
    closeSoundHasPlay = true;
    PlaySound(SoundNames::OpenUIs);
}

void GenericPopup::EndAnimationDone(std::string_view state) {
    if (state != AnimatorManager::kCloseState)
        return;
    AnimatorManager::onDoneAnimation.Remove(this, &GenericPopup::EndAnimationDone);
    DestroyPopup();
}

// Each action is taken out of the member before it runs, so the loop ends once a round stores no
// new one. The choice about the screen is read after the loop, so an action can still change it by
// calling ClosePopup.
void GenericPopup::DestroyPopup() {
    // An action that opens another popup in this one's place leaves that as the next action.
    while (const std::function<void()> action = std::exchange(actionOnDestroy, {}))
        Guarded(action);
    Destroy(&Owner());
    if (enableInterface)
        AssetsLoader().TriggerPopupWasClosedEvent(Owner().Name());
}

void GenericPopup::OnDestroy() {
    // The backdrop is a sibling of the popup, not its child, so it has to be destroyed separately.
    Destroy(PopupBg);
    DisablePopup();
}

} // namespace fc
