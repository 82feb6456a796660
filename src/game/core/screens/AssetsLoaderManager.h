#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scenes.h"
#include "game/core/screens/ControllerNavigation.h"
#include "game/core/util/Singleton.h"

namespace fc {

class GenericInterfaceController;
class GenericPopup;
class LoadingAnimationManager;

/// Opens popups, swaps screens and changes scenes, all by name.
///
/// A transition runs: opening half (hide animation or loading screen) -> new content -> middle event -> closing half ->
/// show animation -> loaded event. A request for a screen or scene before the middle event is ignored.
class AssetsLoaderManager : public Singleton<AssetsLoaderManager> {
public:
    /// The new content exists.
    static inline Event<> onMiddleTransitionReached;
    /// The transition is over.
    static inline Event<> onInterfaceWasLoaded;
    static inline Event<const std::string&> onPopupWasOpened;
    static inline Event<const std::string&> onPopupWasClosed;

    static void TriggerMiddleTransitionReachedEvent() { onMiddleTransitionReached.Raise(); }
    static void TriggerInterfaceWasLoadedEvent() { onInterfaceWasLoaded.Raise(); }
    static void TriggerPopupWasOpenedEvent(const std::string& name) { onPopupWasOpened.Raise(name); }
    /// Also forgets the current popup and the way back from it.
    void TriggerPopupWasClosedEvent(const std::string& name);

    /// Opens a popup over `parent`. With no parent it takes the place of the open popup, to which "ParentPopup" leads
    /// back; if none is open it covers nothing.
    void Load(std::string popupName, GenericInterfaceController* parent, PopupMetadata metaData = {});
    /// Swaps the screen, or changes to a scene without making a screen.
    void Load(std::string whatToLoad, LoadingType type, InterfaceLoadingType interfaceLoadingType, bool networked);
    /// Changes to a scene and makes a screen in it, behind the loading screen "Loading/" + `loadingPrefabName`.
    void Load(std::string sceneName, std::string interfaceName, InterfaceLoadingType interfaceLoadingType,
              std::string_view loadingPrefabName = kDefaultLoadingScreen);
    /// The same with no opening half, for a caller that has put up a loading screen itself.
    void Load(std::string sceneName, std::string interfaceName, bool networked);

    /// Runs the closing half; the new screen asks for it when it is ready.
    void ContinueInterfaceTransition();

    GameObject* GetCurrentInterface() const { return currentInterface; }
    void SetCurrentInterface(GameObject* newInterface) { currentInterface = newInterface; }
    /// The component of the current screen, as a parent for popups; null without a screen.
    GenericInterfaceController* CurrentScreen() const;

    /// The current scene's objects of these names.
    GameObject* InterfaceCanvas();
    GameObject* PopupCanvas();
    LoadingAnimationManager& LoadingAnimation();

    static constexpr std::string_view kDefaultLoadingScreen = "LoadingPrefab";

private:
    GenericPopup* CreatePopup(const std::string& name, GenericInterfaceController* parent, PopupMetadata metaData);
    std::string StepThroughBackStack(std::string popupName);
    void LoadPopup(const std::string& popupName, GenericPopup& prevPopup, PopupMetadata metaData);

    bool BeginRequest();
    void DestroyCurrentContent();
    void BeginLoadingInterfaceProcess();
    void BeginLoadingLevelProcess();
    Routine ChangeScene();
    void OnLevelFinishedLoading(const std::string& scene, LoadMode mode);
    void ReachMiddle();
    void LoadingInterfaceComplete();
    void InterfaceAnimationComplete(std::string_view state);

    Ref<GameObject> interfaceCanvas;
    Ref<GameObject> popupCanvas;
    Ref<GameObject> currentInterface;
    Ref<GameObject> currentPopup;
    /// The popups that gave way to another, oldest first.
    std::vector<std::string> previosPopup;

    std::string sceneToLoad;
    std::string interfaceToLoad;
    bool loadInterfaceInNewScene = false;
    /// Scenes are loaded through the room service, for as long as the player is in a room.
    bool usePhoton = false;
    bool awaitingMiddle = false;
    /// From the middle event until the closing half starts. A city opened without the loader raises the event too,
    /// once its lighting has loaded, and there is then no transition to finish.
    bool atMiddle = false;
    bool closingHalfStarted = false;
};

} // namespace fc
