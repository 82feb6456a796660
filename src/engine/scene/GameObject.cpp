/*
 * Keeps the tree of objects and tells components about changes to it. Each object sits in exactly
 * one owning list, its parent's children or its scene's roots, and Siblings picks that list for
 * creating, moving and reordering. Changes to the tree or to activity are completed before the
 * hooks run, because a hook may itself move, add or destroy things. For the same reason hooks are
 * called over lists of Ref, which are tested again before each call. Destruction is left to World.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "engine/scene/World.h"

namespace fc {
namespace {

// Depth first, the object before its children. An inactive object hides its whole branch, even
// children that are switched on themselves.
GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.IsActive())
        return nullptr;
    GameObject* match = object.Name() == name ? &object : nullptr;
    for (int i = 0; !match && i < object.ChildCount(); ++i)
        match = FindActive(object.Child(i), name);
    return match;
}

} // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> made(new GameObject);
    GameObject& object = *made;
    object.name = std::move(name);
    object.parent = parent;
    if (parent) {
        object.layer = parent->layer;
        // A child made under a dying parent starts inactive, so components added to it do not get
        // OnCreate.
        object.activeInHierarchy = parent->activeInHierarchy && !parent->dying;
    } else {
        object.scene = &Global<World>().ActiveScene();
    }
    object.Siblings().push_back(std::move(made));
    object.NotifyParent();
    return object;
}

GameObject& GameObject::CreateChild(std::string childName, Vec3 position, Quat rotation) {
    GameObject& child = Create(std::move(childName), this);
    child.SetLocalPosition(position);
    child.SetLocalRotation(rotation);
    return child;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : Global<World>().Roots())
        if (GameObject* match = FindActive(*root, name))
            return match;
    return nullptr;
}

void GameObject::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) != newLayer)
        Notify(&Component::OnLayerChanged);
}

void GameObject::SetLayerRecursively(int newLayer) {
    SetLayer(newLayer);
    for (GameObject* child : Children())
        child->SetLayerRecursively(newLayer);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active)
        RefreshActive();
}

void GameObject::RefreshActive() {
    // The whole tree changes first, so that no hook sees it half switched.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const Ref<Component>& component : affected)
        if (component)
            component->RefreshHooks();
}

// Updates activeInHierarchy from the top down and collects the components whose hooks need a
// refresh. Where the result stays the same the walk stops, since nothing below can change either:
// switching on an object under an inactive parent gives true && false, as before.
void GameObject::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components) {
        // Ends the routines on a change in either direction, before any hook can start new ones.
        component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : children)
        child->SpreadActive(affected);
}

GameObject& GameObject::Root() {
    return parent ? parent->Root() : *this;
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (newParent == parent || dying || (newParent && !newParent->IsAlive()))
        return;
    // IsChildOf also matches the object itself, so this covers both itself and its descendants;
    // either would make a loop of owners.
    if (newParent && newParent->IsChildOf(*this))
        ThrowFault(name + " cannot be a child of itself");

    // Read while the old parent is still in place, because the world pose is derived through it.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const GameObject* oldParent = parent;
    std::unique_ptr<GameObject> self = Detach();
    parent = newParent;
    scene = parent ? nullptr : &Global<World>().ActiveScene();
    Siblings().push_back(std::move(self));
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // A world scale of 2 under a parent of scale 4 needs a local scale of 0.5. If the parent
        // is flat along an axis, the division is not finite and the local scale is left alone.
        if (const Vec3 kept = parent ? scale / parent->WorldScale() : scale; IsFinite(kept))
            SetLocalScale(kept);
    }

    if (oldParent)
        oldParent->Notify(&Component::OnChildrenChanged);
    NotifyParent();
    for (const Ref<Component>& component : ComponentsInTree())
        if (component && component->hookState.created)
            Guarded([&] { component->OnParentChanged(); });
    // Comes last, so components that the move switches off hear OnParentChanged before OnDisable.
    RefreshActive();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> list;
    list.reserve(children.size());
    for (const auto& child : children)
        list.push_back(child.get());
    return list;
}

// Takes one name per level: "Door/Handle" looks for "Door" here, then for "Handle" in it. The
// search commits to the first child that matches, so a later sibling of the same name is not
// tried.
GameObject* GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

// Depth first: a match deep inside the first child wins over the second child itself.
GameObject* GameObject::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children)
        if (GameObject* match = child->name == wanted ? child.get() : child->FindDescendant(wanted))
            return match;
    return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int GameObject::SiblingIndex() const {
    if (!IsAlive())
        return 0;
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!IsAlive())
        return;
    // The index counts places among the others, as the object is taken out first: moving A to 1 in
    // A, B, C gives B, A, C.
    std::unique_ptr<GameObject> self = Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    NotifyParent();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

// Takes the object out of its owning list. It must run before parent or scene changes, since they
// lead to that list, and the caller has to store the result or the object is deleted.
std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void GameObject::NotifyParent() const {
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t ticks) {
    Component& attached = *components.emplace_back(std::move(component));
    // The owner and the flags must be set before RefreshHooks, which reads them and may run
    // OnCreate and OnEnable at once. On a dying object the component is marked dying too, and gets
    // neither.
    attached.gameObject = this;
    attached.hookState.overridden = ticks;
    attached.hookState.dying = dying;
    attached.RefreshHooks();
    return attached;
}

void GameObject::ThrowMissingComponent() const {
    ThrowFault(name + " lacks a component that it needs");
}

void GameObject::Notify(const std::function<void(Component&)>& hook) const {
    // Listeners are gathered first, because a hook may change the component list. Components added
    // meanwhile are not called, and destroyed ones are skipped.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : components)
        if (component->hookState.created)
            listeners.emplace_back(*component);
    for (const Ref<Component>& listener : listeners)
        if (listener)
            Guarded([&] { hook(*listener); });
}

// Returns true as soon as the visitor does, which ends the walk at every level. The starting
// object's own switch is not tested; VisitWorld does that for roots.
bool GameObject::VisitComponents(const Visitor& visitor, bool includeInactive) const {
    for (const auto& component : components)
        if (visitor(*component))
            return true;
    for (const auto& child : children)
        if ((includeInactive || child->activeSelf) && child->VisitComponents(visitor, includeInactive))
            return true;
    return false;
}

void GameObject::VisitWorld(const Visitor& visitor) {
    for (const GameObject* root : Global<World>().Roots())
        if (root->activeSelf && root->VisitComponents(visitor, false))
            return;
}

std::vector<Ref<Component>> GameObject::ComponentsInTree() const {
    // Includes inactive objects, so that they hear of a new parent too.
    const std::vector<Component*> all = GetComponentsInChildren<Component>(true);
    return {all.begin(), all.end()};
}

void Destroy(GameObject* object, float delay) {
    Global<World>().DestroyLater(object, nullptr, delay);
}

void Destroy(Component* component, float delay) {
    Global<World>().DestroyLater(nullptr, component, delay);
}

void DestroyImmediate(GameObject* object) {
    if (object)
        Global<World>().DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
    if (component)
        Global<World>().DestroyNow(*component);
}

void DontDestroyOnLoad(GameObject& object) {
    // Passes the root, because the objects below it are owned through it and cannot outlive it.
    Global<World>().MakePersistent(object.Root());
}

} // namespace fc
