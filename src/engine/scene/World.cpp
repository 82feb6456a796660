/*
 * Holds the scenes with their root objects and drives the life of components, from creation
 * through the tick hooks to destruction. Build holds back creation hooks, Enlist puts components
 * on the list of each tick they override, and Run calls those lists after any waiting Start.
 * Destroying tears down and detaches at once but parks the memory on the dead lists until Sweep,
 * so a component may destroy itself inside its own hook. The first scene holds the persistent
 * objects and outlasts RemoveAllScenes.
 */
#include "engine/scene/World.h"

#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace fc {
namespace {

// The order must match the values of Tick, which index this array and the tick lists and choose
// the bit in the hook masks. Start has bit 0, and Update, at index 2, has 1 << 2 = 4.
constexpr std::array kTickHooks{&Component::Start, &Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

constexpr std::uint8_t BitOf(std::size_t tick) {
    return static_cast<std::uint8_t>(1U << tick);
}

} // namespace

World::World() {
    AddScene("");
    // Objects made before the first load end with it, like those of any scene.
    active = &AddScene("");
}

Scene* World::FindScene(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    // The two scenes made by the constructor have empty names, so an empty name must not match
    // them.
    return name.empty() || found == scenes.end() ? nullptr : &*found;
}

Scene& World::AddScene(std::string name) {
    return scenes.emplace_back(Scene{std::move(name), {}});
}

void World::Empty(Scene& scene) {
    while (!scene.roots.empty())
        DestroyNow(*scene.roots.front());
}

void World::RemoveScene(Scene& scene) {
    Empty(scene);
    const bool wasActive = active == &scene;
    scenes.remove_if([&](const Scene& each) { return &each == &scene; });
    // Falls back to the oldest scene after the persistent one, or to the persistent one when no
    // other is left.
    if (wasActive)
        active = scenes.size() > 1 ? &*std::next(scenes.begin()) : &scenes.front();
}

void World::RemoveAllScenes() {
    while (scenes.size() > 1)
        RemoveScene(scenes.back());
}

void World::MakePersistent(GameObject& root) {
    if (root.dying)
        return;
    std::unique_ptr<GameObject> moved = root.Detach();
    root.scene = &scenes.front();
    root.scene->roots.push_back(std::move(moved));
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const Scene& scene : scenes)
        for (const auto& root : scene.roots)
            roots.push_back(root.get());
    return roots;
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth;
    Guarded(build);
    // Only the outermost build runs the creation hooks. A build that fails still gets here because
    // it is guarded, so the depth stays balanced.
    if (--buildDepth > 0)
        return;
    // The list is taken over first, since a hook may start another build that fills it again. The
    // Ref skips components destroyed in the meantime.
    for (const Ref<Component>& component : std::exchange(awaitingCreation, {}))
        if (component)
            component->RefreshHooks();
}

bool World::DeferCreation(Component& component) {
    if (buildDepth > 0)
        awaitingCreation.emplace_back(component);
    return buildDepth > 0;
}

void World::Enlist(Component& component) {
    Component::HookState& state = component.hookState;
    for (std::size_t tick = 0; tick < tickLists.size(); ++tick)
        if (state.overridden & ~state.listed & BitOf(tick))
            tickLists[tick].emplace_back(component);
    state.listed = state.overridden;
}

void World::RunStarts() {
    // What a Start creates is started in the same pass.
    std::vector<Ref<Component>>& waiting = tickLists[0];
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (!component)
            continue;
        Component::HookState& state = component->hookState;
        // Cleared even when the component is not live, because its entry goes with this pass and
        // Enlist must be able to add it again later.
        state.listed &= ~BitOf(0);
        if (!state.live)
            continue;
        // Cleared before the call, so Start runs once at most, even if it fails or the component
        // is switched off and on.
        state.overridden &= ~BitOf(0);
        Guarded([&] { component->Start(); });
    }
    waiting.clear();
}

void World::Run(Tick tick) {
    RunStarts();
    if (tick == Tick::Start)
        return;

    const auto index = static_cast<std::size_t>(tick);
    std::vector<Ref<Component>>& list = tickLists[index];
    // Components enlisted by a hook during this pass wait for the next run of the tick.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        // A hook in this pass may bring a component to life; its other hooks stay silent until its
        // Start has run.
        const bool awaitsStart = component && (component->hookState.overridden & BitOf(0));
        if (component && component->hookState.live && !awaitsStart)
            Guarded([&] { (component->*kTickHooks[index])(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        // Clearing the bit together with the entry lets Enlist add the component again when it
        // comes back to life.
        if (component && !component->hookState.live)
            component->hookState.listed &= ~BitOf(index);
        return !component || !component->hookState.live;
    });
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    for (Component* component : GameObject::FindComponents<Component>())
        if (component->IsAlive() && component->hookState.created)
            Guarded([&] { hook(*component); });
}

void World::DestroyLater(GameObject* object, Component* component, float delay) {
    doomed.push_back({object, component, delay > 0 ? Time::PreciseNow() + delay : 0});
}

void World::TearDown(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> ending;
    // The exchange skips components that are already being torn down, so OnDestroy cannot run
    // twice.
    for (const Ref<Component>& component : components)
        if (!std::exchange(component->hookState.dying, true))
            ending.push_back(component);
    for (Component* component : ending) {
        component->RefreshHooks();
        // Before any teardown hook, so that none of them reaches a handler of a part already torn down.
        component->StopListening();
    }
    for (Component* component : ending)
        if (component->hookState.created)
            Guarded([&] { component->OnDestroy(); });
}

void World::MarkDying(GameObject& object) {
    object.dying = true;
    for (const auto& child : object.children)
        MarkDying(*child);
}

void World::EndLifetimes(GameObject& object) {
    object.dying = true;
    object.activeInHierarchy = false;
    object.EndLifetime();
    for (const auto& component : object.components)
        component->EndLifetime();
    for (const auto& child : object.children)
        EndLifetimes(*child);
}

void World::DestroyNow(GameObject& object) {
    if (object.dying)
        return;
    // The whole tree is marked before any hook runs, so a hook that destroys an object of this
    // tree returns at once.
    MarkDying(object);
    TearDown(object.ComponentsInTree());
    // A teardown hook may have destroyed an ancestor, which then took this object with it.
    if (!object.IsAlive())
        return;
    // Ownership passes to the dead list first, which keeps `object` valid for the lines below.
    deadObjects.push_back(object.Detach());
    EndLifetimes(object);
    object.NotifyParent();
    object.parent = nullptr;
    object.scene = nullptr;
}

void World::DestroyNow(Component& component) {
    if (component.hookState.dying)
        return;
    TearDown({component});
    component.EndLifetime();
    auto& components = component.Owner().components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, so the component outlives its slot until Sweep.
    deadComponents.push_back(std::move(*place));
    components.erase(place);
}

void World::Sweep() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Copied, because teardown hooks may add to `doomed` and move its entries. Those additions
        // are reached in this same loop if they are due.
        const Doomed entry = doomed[i];
        if (entry.due > Time::PreciseNow())
            continue;
        DestroyImmediate(entry.object.Get());
        DestroyImmediate(entry.component.Get());
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object && !entry.component; });
    // The member is already empty when the old contents are destroyed, so a destructor that adds
    // to it does not disturb the vector being freed.
    std::exchange(deadComponents, {});
    std::exchange(deadObjects, {});
}

void World::DestroyEverything() {
    RemoveAllScenes();
    // Newest first: the oldest survivors hold the services that the others still call as they end.
    for (auto& survivors = scenes.front().roots; !survivors.empty();)
        DestroyNow(*survivors.back());
    Sweep();
}

} // namespace fc
