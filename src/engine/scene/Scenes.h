#pragma once

#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <string_view>

namespace fc {

enum class LoadMode { Single, Additive };

/// A load or unload that was asked for. It is done, too, when it has failed.
class SceneOperation {
public:
    bool IsDone() const { return *done; }

private:
    friend class Scenes;
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

/// Loads scenes by name. Requests are carried out in order at the start of the next frame.
class Scenes {
public:
    /// `build` creates the scene's objects. No creation hook runs before it has returned.
    static void Register(std::string name, std::function<void()> build);
    /// `prepare` starts work that the scene's build can use on other threads (plain data, never objects), so that it
    /// runs while the screen before the scene is still up.
    static void RegisterPreparation(std::string name, std::function<void()> prepare);
    /// Runs the scene's preparation, if it has one: once a load of it is certain, before the transition to it.
    static void Prepare(std::string_view name);

    /// A single load destroys all scenes but not the objects marked DontDestroyOnLoad, releases the assets that nothing
    /// holds any more, and makes the new scene the active one.
    static SceneOperation Load(std::string name, LoadMode mode = LoadMode::Single);
    static SceneOperation Unload(std::string name);
    /// Without waiting; only from outside the frame, as at start-up or in a test.
    static bool LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

    static bool IsLoaded(std::string_view name);
    /// The scene that was last loaded singly.
    static const std::string& Main();
    /// New root objects join the active scene and end with it.
    static const std::string& Active();
    static void SetActive(std::string_view name);

    /// After the creation hooks of the new scene and before their Start.
    static inline Event<const std::string&, LoadMode> onLoaded;

    /// For the Engine.
    static void CarryOutRequests();

private:
    static SceneOperation Request(std::function<void()> work);
};

} // namespace fc
