/*
 * Stores scenes as SceneRecipe resources and turns loads and unloads into queued requests.
 * CarryOutRequests runs the queue, and LoadNow does the loading: it clears the old scenes for a
 * single load, builds the new one while it is active, and then raises onLoaded.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Global.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <map>

namespace fc {
namespace {

struct SceneRecipe {
    std::function<void()> build;
};

struct SceneState {
    std::string mainScene;
    std::vector<std::function<void()>> requests;
    std::map<std::string, std::function<void()>, std::less<>> preparations;
};

} // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    Resources::Register<SceneRecipe>(std::move(name), [build = std::move(build)] { return SceneRecipe{build}; });
}

void Scenes::RegisterPreparation(std::string name, std::function<void()> prepare) {
    Global<SceneState>().preparations[std::move(name)] = std::move(prepare);
}

void Scenes::Prepare(std::string_view name) {
    const auto& preparations = Global<SceneState>().preparations;
    if (const auto found = preparations.find(name); found != preparations.end())
        Guarded(found->second);
}

SceneOperation Scenes::Request(std::function<void()> work) {
    SceneOperation operation;
    // The closure and the returned operation share the flag, so the caller may drop the operation.
    // Guarding the work separately lets the flag be set after a failure too.
    Global<SceneState>().requests.emplace_back([work = std::move(work), done = operation.done] {
        Guarded(work);
        *done = true;
    });
    return operation;
}

SceneOperation Scenes::Load(std::string name, LoadMode mode) {
    return Request([name = std::move(name), mode] { LoadNow(name, mode); });
}

SceneOperation Scenes::Unload(std::string name) {
    return Request([name = std::move(name)] {
        // The name is looked up when the request runs, so an unload queued behind a load of the
        // same scene finds it.
        if (Scene* scene = Global<World>().FindScene(name))
            Global<World>().RemoveScene(*scene);
    });
}

void Scenes::CarryOutRequests() {
    // The queue is emptied before the first request runs. A request made by a running one goes
    // into the new queue and waits for the next call, instead of growing the vector under this
    // loop.
    for (const std::function<void()>& request : std::exchange(Global<SceneState>().requests, {}))
        request();
}

bool Scenes::LoadNow(const std::string& name, LoadMode mode) {
    // Looked up before anything is destroyed, so an unknown name leaves the present scenes
    // standing.
    const auto recipe = Resources::Load<SceneRecipe>(name);
    if (!recipe)
        return false;

    World& world = Global<World>();
    if (mode == LoadMode::Single) {
        world.RemoveAllScenes();
        // The order matters: destroyed objects hold their assets until Sweep frees them, and only
        // then can ReleaseUnused find those assets unheld.
        world.Sweep();
        Resources::ReleaseUnused();
        Global<SceneState>().mainScene = name;
    }
    Scene& previous = world.ActiveScene();
    world.SetActiveScene(world.AddScene(name));
    world.Build(recipe->build);
    if (mode == LoadMode::Additive)
        world.SetActiveScene(previous);
    onLoaded.Raise(name, mode);
    return true;
}

bool Scenes::IsLoaded(std::string_view name) {
    return Global<World>().FindScene(name) != nullptr;
}

const std::string& Scenes::Main() {
    return Global<SceneState>().mainScene;
}

const std::string& Scenes::Active() {
    return Global<World>().ActiveScene().name;
}

void Scenes::SetActive(std::string_view name) {
    if (Scene* scene = Global<World>().FindScene(name))
        Global<World>().SetActiveScene(*scene);
}

} // namespace fc
