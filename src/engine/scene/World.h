#pragma once

#include "engine/scene/GameObject.h"

#include <array>
#include <list>

namespace fc {

struct Scene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

/// Owns the loaded scenes and runs the life cycle of their components. Internal to the engine.
class World {
public:
    enum class Tick { Start, FixedUpdate, Update, LateUpdate };

    World();

    /// New root objects go here.
    Scene& ActiveScene() { return *active; }
    void SetActiveScene(Scene& scene) { active = &scene; }
    Scene* FindScene(std::string_view name);
    Scene& AddScene(std::string name);
    void RemoveScene(Scene& scene);
    /// Everything but the objects that survive loads.
    void RemoveAllScenes();
    void MakePersistent(GameObject& root);
    std::vector<GameObject*> Roots() const;

    /// Creation hooks wait until the outermost `build` has returned.
    void Build(const std::function<void()>& build);
    bool DeferCreation(Component& component);

    void Enlist(Component& component);
    void Run(Tick tick);
    /// Calls a hook on the components of every active object.
    void Broadcast(const std::function<void(Component&)>& hook);

    void DestroyLater(GameObject* object, Component* component, float delay);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    /// Carries out the destruction that is due, and frees the memory. No game code may be on the stack.
    void Sweep();
    void DestroyEverything();

private:
    struct Doomed {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    void RunStarts();
    void Empty(Scene& scene);
    static void TearDown(const std::vector<Ref<Component>>& components);
    static void MarkDying(GameObject& object);
    static void EndLifetimes(GameObject& object);

    /// The first holds the objects that survive loads.
    std::list<Scene> scenes;
    Scene* active = nullptr;
    int buildDepth = 0;
    std::vector<Ref<Component>> awaitingCreation;
    std::array<std::vector<Ref<Component>>, 4> tickLists;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

} // namespace fc
