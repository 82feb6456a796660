/*
 * Swaps screens, scenes and popups. A screen or scene request passes through a chain:
 * `BeginRequest` takes the lock, the opening animation, if the request has one, runs to its end,
 * old content is destroyed, new content is made, and `ReachMiddle` frees the lock and raises the
 * middle event. The closing half waits for a call to `ContinueInterfaceTransition`, then plays the
 * screen's show animation and announces the screen. The steps are joined by listeners on static
 * events, which have to be removed again once used. Popups stay outside this chain and replace one
 * another, with a stack of names for going back.
 */
#include "game/core/screens/AssetsLoaderManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/AnimatorManager.h"
#include "game/core/screens/GenericInterfaceController.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/screens/LoadingAnimationManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "services/rooms/RoomClient.h"

namespace fc {
namespace {

// New content waits out of sight until its animation brings it in.
constexpr Vec3 kPopupWaitingPosition{0, 5000, 0};
constexpr Vec3 kScreenWaitingPosition{0, 10000, 0};

GameObject* FindOnce(Ref<GameObject>& slot, std::string_view name) {
    if (!slot)
        slot = GameObject::Find(name);
    return slot;
}

} // namespace

GameObject* AssetsLoaderManager::InterfaceCanvas() {
    return FindOnce(interfaceCanvas, "InterfaceCanvas");
}

GameObject* AssetsLoaderManager::PopupCanvas() {
    return FindOnce(popupCanvas, "PopupCanvas");
}

LoadingAnimationManager& AssetsLoaderManager::LoadingAnimation() {
    return Owner().GetOrAddComponent<LoadingAnimationManager>();
}

GenericInterfaceController* AssetsLoaderManager::CurrentScreen() const {
    return currentInterface ? currentInterface->GetComponent<GenericInterfaceController>() : nullptr;
}

// Popups

void AssetsLoaderManager::Load(std::string popupName, GenericInterfaceController* parent, PopupMetadata metaData) {
    if (!parent && currentPopup) {
        popupName = StepThroughBackStack(std::move(popupName));
        auto& open = currentPopup->Require<GenericPopup>();
        // The new popup is made in the callback of the old one's close. The name is captured by
        // value because this call may have returned by then.
        open.ClosePopup(false, [this, popupName, &open, metaData] { LoadPopup(popupName, open, metaData); });
    } else {
        GenericPopup* popup = CreatePopup(popupName, parent, std::move(metaData));
        if (!popup)
            return;
        if (parent)
            parent->PopupIsActive(*popup);
    }
    TriggerPopupWasOpenedEvent(popupName);
}

/// Returns the popup that the request stands for.
std::string AssetsLoaderManager::StepThroughBackStack(std::string popupName) {
    // With A open, a request for B stores A; `ParentPopup` then takes A off and reopens it. Asked
    // once more, the stack is empty, the name stays `ParentPopup`, and `CreatePopup` gives null.
    if (popupName != EnumName(PopupNames::ParentPopup)) {
        if (std::ranges::count(previosPopup, currentPopup->Name()) == 0)
            previosPopup.push_back(currentPopup->Name());
    } else if (!previosPopup.empty()) {
        popupName = previosPopup.back();
        previosPopup.pop_back();
    }
    return popupName;
}

void AssetsLoaderManager::LoadPopup(const std::string& popupName, GenericPopup& prevPopup, PopupMetadata metaData) {
    // With nowhere to go, the chain ends like a plain close.
    if (!CreatePopup(popupName, prevPopup.Parent(), std::move(metaData)))
        prevPopup.ClosePopup(true);
}

GenericPopup* AssetsLoaderManager::CreatePopup(const std::string& name, GenericInterfaceController* parent,
                                               PopupMetadata metaData) {
    if (name == EnumName(PopupNames::ParentPopup))
        return nullptr;
    const auto source = Resources::Load<Template>("Popups/" + name);
    if (!source)
        return nullptr;

    GenericPopup* popup = nullptr;
    GameObject& object = Instantiate(*source, PopupCanvas(), [&](GameObject& root) {
        auto* animator = root.GetComponent<Animator>();
        auto* group = root.GetComponent<ui::CanvasGroup>();
        // All three components must be there; otherwise the object is left unset and destroyed
        // below, and `currentPopup` keeps its old value.
        popup = animator && group ? root.GetComponent<GenericPopup>() : nullptr;
        if (!popup)
            return;
        root.SetName(name);
        root.SetLocalPosition(kPopupWaitingPosition);
        animator->SetEnabled(false);
        group->interactable = false;
        popup->SetParent(parent);
        popup->SetMetadata(std::move(metaData));
    });
    if (!popup) {
        Log::Error("The popup {} lacks an animator, a canvas group or a popup component", name);
        DestroyImmediate(&object);
        return nullptr;
    }
    currentPopup = object;
    return popup;
}

void AssetsLoaderManager::TriggerPopupWasClosedEvent(const std::string& name) {
    // Cleared before the event, so a listener that opens a popup at once takes the direct path and
    // does not try to close this one.
    currentPopup = nullptr;
    previosPopup.clear();
    onPopupWasClosed.Raise(name);
}

// Requests for screens and scenes

void AssetsLoaderManager::Load(std::string whatToLoad, LoadingType type, InterfaceLoadingType interfaceLoadingType,
                               bool networked) {
    // The type is tested first: `BeginRequest` sets `awaitingMiddle`, and a popup request never
    // reaches the middle to clear it, so later requests would all be refused.
    if (type == LoadingType::Popup || !BeginRequest())
        return;
    usePhoton = networked;
    if (type == LoadingType::Interface) {
        if (GenericInterfaceController* screen = CurrentScreen())
            screen->DisableButtons();
        interfaceToLoad = std::move(whatToLoad);
        // Listening starts before the transition does, so its end cannot be missed, however soon
        // it comes.
        LoadingAnimationManager::onPositiveTransitionDone.Add(this, &AssetsLoaderManager::BeginLoadingInterfaceProcess);
        LoadingAnimation().StartInterfaceTransition(currentInterface, interfaceLoadingType, kDefaultLoadingScreen);
    } else {
        sceneToLoad = std::move(whatToLoad);
        Scenes::Prepare(sceneToLoad);
        LoadingAnimationManager::onPositiveTransitionDone.Add(this, &AssetsLoaderManager::BeginLoadingLevelProcess);
        LoadingAnimation().StartInterfaceTransition(nullptr, interfaceLoadingType, kDefaultLoadingScreen);
    }
}

void AssetsLoaderManager::Load(std::string sceneName, std::string interfaceName,
                               InterfaceLoadingType interfaceLoadingType, std::string_view loadingPrefabName) {
    if (!BeginRequest())
        return;
    sceneToLoad = std::move(sceneName);
    interfaceToLoad = std::move(interfaceName);
    loadInterfaceInNewScene = true;
    // Its plain data is made while the loading screen fades in.
    Scenes::Prepare(sceneToLoad);
    LoadingAnimationManager::onPositiveTransitionDone.Add(this, &AssetsLoaderManager::BeginLoadingLevelProcess);
    LoadingAnimation().StartInterfaceTransition(nullptr, interfaceLoadingType, loadingPrefabName);
}

void AssetsLoaderManager::Load(std::string sceneName, std::string interfaceName, bool networked) {
    if (!BeginRequest())
        return;
    usePhoton = networked;
    sceneToLoad = std::move(sceneName);
    interfaceToLoad = std::move(interfaceName);
    loadInterfaceInNewScene = true;
    // No loading animation here: the change starts at once, without waiting for an opening half.
    BeginLoadingLevelProcess();
}

/// False while an earlier request is still on its way to the middle event.
bool AssetsLoaderManager::BeginRequest() {
    // Takes the flag and tests it in one step. Callers return before they write any field, so a
    // refused request leaves the running one's targets alone.
    if (std::exchange(awaitingMiddle, true))
        return false;
    // What is left of the last transition's closing half has lost its purpose.
    closingHalfStarted = false;
    // These listeners belong to the old closing half; left in place, they could show or announce a
    // screen in the middle of the new request.
    LoadingAnimationManager::onNegativeTransitionDone.RemoveAll(this);
    AnimatorManager::onDoneAnimation.RemoveAll(this);
    return true;
}

// The change itself

void AssetsLoaderManager::DestroyCurrentContent() {
    // Covers the interface and the level listener alike, whichever the request added; a leftover
    // would run again at the next transition.
    LoadingAnimationManager::onPositiveTransitionDone.RemoveAll(this);
    Destroy(std::exchange(currentPopup, nullptr));
    Destroy(std::exchange(currentInterface, nullptr));
    previosPopup.clear();
}

void AssetsLoaderManager::BeginLoadingInterfaceProcess() {
    DestroyCurrentContent();
    if (const auto source = Resources::Load<Template>("Interfaces/" + interfaceToLoad)) {
        Instantiate(*source, InterfaceCanvas(), [this](GameObject& root) {
            currentInterface = root;
            root.SetName(interfaceToLoad);
            root.SetSiblingIndex(0);
            // A screen without an animator goes straight to its place, as no show animation will
            // bring it in.
            root.SetLocalPosition(root.GetComponent<Animator>() ? kScreenWaitingPosition : Vec3{});
            root.Require<ui::CanvasGroup>().interactable = false;
        });
    }
    // Reached even when the template is missing, since otherwise `awaitingMiddle` would stay set
    // and block further requests.
    ReachMiddle();
}

void AssetsLoaderManager::BeginLoadingLevelProcess() {
    DestroyCurrentContent();
    StartRoutine(ChangeScene());
}

Routine AssetsLoaderManager::ChangeScene() {
    // By way of an empty scene, so that two cities are never in memory together.
    const SceneOperation emptying = Scenes::Load("LoadingTransitionScene");
    co_await ExtensionMethods::AsTask(emptying);
    Resources::ReleaseUnused();

    // Added only after the empty scene is in, or that load would be taken for the target's.
    Scenes::onLoaded.Add(this, &AssetsLoaderManager::OnLevelFinishedLoading);
    Scenes::Load(sceneToLoad);
}

void AssetsLoaderManager::OnLevelFinishedLoading(const std::string& /*scene*/, LoadMode mode) {
    if (mode != LoadMode::Single)
        return;
    Scenes::onLoaded.RemoveAll(this);
    // The room's messages waited while the scene that they are about was loading.
    if (std::exchange(usePhoton, false))
        Global<services::RoomClient>().SetQueueRunning(true);
    if (std::exchange(loadInterfaceInNewScene, false))
        BeginLoadingInterfaceProcess();
    else
        ReachMiddle();
}

void AssetsLoaderManager::ReachMiddle() {
    // Both flags are set before the event, so a listener may call `ContinueInterfaceTransition` or
    // make a new request from inside it.
    awaitingMiddle = false;
    atMiddle = true;
    TriggerMiddleTransitionReachedEvent();
}

// The closing half

void AssetsLoaderManager::ContinueInterfaceTransition() {
    // A screen and its top bar both ask.
    if (awaitingMiddle || !std::exchange(atMiddle, false) || std::exchange(closingHalfStarted, true))
        return;
    // Only the first ask gets here: it has cleared `atMiddle`, which stops the second.
    LoadingAnimationManager::onNegativeTransitionDone.Add(this, &AssetsLoaderManager::LoadingInterfaceComplete);
    LoadingAnimation().ContinueInterfaceTransition();
}

void AssetsLoaderManager::LoadingInterfaceComplete() {
    LoadingAnimationManager::onNegativeTransitionDone.RemoveAll(this);
    Resources::ReleaseUnused();
    if (auto* animator = currentInterface ? currentInterface->GetComponent<Animator>() : nullptr) {
        AnimatorManager::onDoneAnimation.Add(this, &AssetsLoaderManager::InterfaceAnimationComplete);
        animator->SetTrigger(AnimatorManager::kShowTrigger);
    } else {
        // Passing the awaited state's name lets the call through the test, so screens without an
        // animator are announced too.
        InterfaceAnimationComplete(AnimatorManager::kShowState);
    }
}

void AssetsLoaderManager::InterfaceAnimationComplete(std::string_view state) {
    // The event does not say whose state ended, so other states are skipped and the listener stays
    // on until the show state comes.
    if (state != AnimatorManager::kShowState)
        return;
    AnimatorManager::onDoneAnimation.RemoveAll(this);
    closingHalfStarted = false;
    TriggerInterfaceWasLoadedEvent();
}

} // namespace fc
