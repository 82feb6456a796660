#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/screens/ScreenNames.h"

namespace fc {

/// The two visible halves of a transition: the old screen's hide animation, or a loading screen that fades in and out.
class LoadingAnimationManager : public Component {
public:
    /// The opening half is over: the old content may go.
    static inline Event<> onPositiveTransitionDone;
    /// The closing half is over.
    static inline Event<> onNegativeTransitionDone;

    static void TriggerPositiveTransitionDoneEvent() { onPositiveTransitionDone.Raise(); }
    static void TriggerNegativeTransitionDoneEvent() { onNegativeTransitionDone.Raise(); }

    /// Starts the opening half. `interfaceToDestroy` is the old screen, or null.
    void StartInterfaceTransition(GameObject* interfaceToDestroy, InterfaceLoadingType direction,
                                  std::string_view loadingPrefabName);
    /// Starts the closing half.
    void ContinueInterfaceTransition();

private:
    void HideScreen(GameObject* screen);
    void ContinueAnimation(std::string_view state);
    void LoadPrefab(std::string_view loadingPrefabName);
    /// Takes over from a fade that is still running.
    void Fade(float from, float to, std::function<void()> done);
    void UpdateAlpha(float alpha);
    void MakeNegativeTransition();

    Ref<GameObject> loadingPrefab;
    Tween fade;
    float timeForTween = 0.2f; ///< In seconds.
    bool useAnimation = false;
};

} // namespace fc
